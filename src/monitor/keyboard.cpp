#include "monitor/elementaccessible.h"
#include "monitor/monitorwindow.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace monitor {

void MonitorWindow::setUpKeyboard() {
    for (const PlacedElement& p : elements_) {
        Element* e = p.widget;
        const ElementDef& d = *p.def;
        e->setKeyboardPressable(true);
        e->setSpokenRole(d.role);
        const QString name = QCoreApplication::translate("monitor::Elements", d.spokenName);
        if (name.contains(QLatin1String("%1"))) {
            e->spokenName = [this, name, slot = p.index] {
                return name.arg(driveLetters[static_cast<std::size_t>(slot)]->caption());
            };
        } else {
            e->setAccessibleName(name);
        }
        e->hint = [this, &d, slot = p.index] { return d.hintText(*this, variant_.isBar, slot); };
    }
    for (Element* row : {firstButtonRow, secondButtonRow}) {
        row->setSpokenRole(QAccessible::Grouping);
        const char* name = row == firstButtonRow
                               ? QT_TRANSLATE_NOOP("monitor::Elements", "First Button Row")
                               : QT_TRANSLATE_NOOP("monitor::Elements", "Second Button Row");
        row->setAccessibleName(QCoreApplication::translate("monitor::Elements", name));
    }
    // The design's reading order, which a screen reader follows too.
    std::vector<QWidget*> order;
    const auto addRow = [&](int row) {
        for (const ButtonDef& b : kButtons) {
            if (b.row == row)
                order.push_back(buttons[b.index]);
        }
    };
    addRow(0);
    order.push_back(graphView);
    for (const FigureDef& d : kFigures)
        order.push_back(figures[d.index]);
    for (std::size_t i = 0; i < driveLetters.size(); ++i) {
        order.push_back(driveLetters[i]);
        order.push_back(driveFree[i]);
    }
    addRow(1);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    speakShownChildrenOnly(*this, ChildOrder::Tab);
    // The window holds the focus until Tab gives it to an element: a click into the window
    // leaves no element framed, and no key presses one unseen.
    setFocus(Qt::OtherFocusReason);
}

bool MonitorWindow::focusNextPrevChild(bool next) {
    for (std::size_t tries = 0; tries <= elements_.size(); ++tries) {
        if (!QWidget::focusNextPrevChild(next))
            return false;
        const QWidget* f = focusWidget();
        if (f == nullptr || isShown(*f))
            return true;
    }
    return true;
}

bool MonitorWindow::popUpTrayMenuByKey(const QKeyEvent& key) {
    // An element takes the menu key and Shift+F10 as its right press; what reaches the window
    // comes from no element.
    const bool menuKey = key.key() == Qt::Key_Menu ||
                         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
    if (!(key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier) &&
        !(menuKey && (focusWidget() == nullptr || focusWidget() == this)))
        return false;
    const QWidget* at = focusWidget() != nullptr ? focusWidget() : this;
    tray_.menu().popup(at->mapToGlobal(QPoint(0, at->height())));
    return true;
}

} // namespace monitor
