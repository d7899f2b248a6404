/*
 * Shifts and widens the controls of a group box so that they clear the title and border the
 * current style draws, with insideOf asking the style for the free rectangle and fitIntoFrame
 * moving the direct children into it.
 */
#include "options/frames.h"

#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace options {

QRect insideOf(const QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents,
                                          frame);
}

void fitIntoFrame(QGroupBox* frame) {
    const QRect inside = insideOf(frame);
    const QList<QWidget*> held = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Starting from the opposite edges lets the first child set both, and an empty frame ends with
    // no shift.
    int top = inside.bottom();
    int bottom = inside.top();
    for (const QWidget* w : held) {
        top = std::min(top, w->y());
        bottom = std::max(bottom, w->geometry().bottom());
    }
    // With room from 20 to 100 and children from 15 to 98, 5 is wanted but only 2 fit, so all move
    // by 2.
    const int down = std::clamp(inside.top() - top, 0, std::max(0, inside.bottom() - bottom));
    for (QWidget* w : held) {
        QRect r = w->geometry().translated(0, down);
        if (qobject_cast<QAbstractButton*>(w) != nullptr && !qobject_cast<QPushButton*>(w)) {
            r.setWidth(std::min(std::max(r.width(), w->sizeHint().width()), inside.width()));
            if (r.right() > inside.right())
                r.moveRight(inside.right());
        }
        w->setGeometry(r);
    }
}

} // namespace options
