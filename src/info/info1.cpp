/*
 * Shows detail lists under header labels in one tool window and keeps matching rows selected
 * together. The constructor creates the labels and lists hidden; arrange then places and shows the
 * ones a layout uses, and setHeaders and fill supply their texts. From there a selection change,
 * whether by the user or by code, arrives in rowChanged, where marker_ decides whether a row of
 * the first list loads a drive report, loads a process's modules or just moves the selection in
 * the neighbouring lists.
 */
#include "info/info1.h"

#include "info/detailrows.h"
#include "info/drivereport.h"
#include "monitor/windowstyle.h"
#include "platform/palette.h"
#include "text/oneline.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

namespace info {

using monitor::TwipRect;
using palette::kTwipsPerPixel;

namespace {

constexpr TwipRect kWindow{0, 0, 8700, 6255};
constexpr int kUpperTop = 360;
constexpr int kLowerTop = 3600;
constexpr int kColumn = 2880;
constexpr int kHeaderHeight = 375;
constexpr int kLowerHeaderTop = 3240;
constexpr TwipRect kUpperList{0, kUpperTop, 2910, 2760};
constexpr TwipRect kList4{0, kLowerTop, 2895, 2175};
constexpr TwipRect kList5{kColumn, kLowerTop, 5790, 2175};
constexpr TwipRect kHeader{0, 0, 2895, kHeaderHeight};
constexpr TwipRect kCloseButton{0, 5880, 8655, kHeaderHeight};

QRect pixels(const TwipRect& t) {
    return palette::toPixels(t.left, t.top, t.width, t.height);
}

TwipRect at(TwipRect r, int left, int top) {
    r.left = left;
    r.top = top;
    return r;
}

TwipRect widened(TwipRect r, int factor) {
    r.width *= factor;
    return r;
}

} // namespace

Info1::Info1(const platform::Platform& platform)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      platform_(platform) {
    setObjectName(QStringLiteral("info1"));
    monitor::styleWindow(*this, platform_.display);
    for (std::size_t i = 0; i < Command3d1.size(); ++i) {
        Command3d1[i] = new monitor::Element(this, platform_.display, {}, palette::Black);
        Command3d1[i]->setTwips(at(kHeader, kColumn * static_cast<int>(i), 0));
    }
    for (std::size_t i = 0; i < Command3d2.size(); ++i) {
        Command3d2[i] = new monitor::Element(this, platform_.display, {}, palette::Black);
        Command3d2[i]->setTwips(at(kHeader, kColumn * static_cast<int>(i), kLowerHeaderTop));
    }
    // First in the focus chain: a list that took the focus on opening would select its first
    // row, and a drive's report or a process's modules would come up unasked.
    Command3d3 = new QPushButton(QStringLiteral("Click to Close This Window"), this);
    connect(Command3d3, &QPushButton::clicked, this, &QWidget::close);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        auto* list = new QListWidget(this);
        // Thousands of rows of one height scroll without measuring each one.
        list->setUniformItemSizes(true);
        list->setObjectName(QStringLiteral("List%1").arg(i + 1));
        const auto index = static_cast<ListIndex>(i);
        // The signal also fires for setCurrentRow, so a row selected by code takes the same path
        // through rowChanged as a click. The cast needs the ListIndex values to follow the order
        // of the array.
        connect(list, &QListWidget::currentRowChanged, this,
                [this, index](int row) { rowChanged(index, row); });
        lists[i] = list;
    }
    // Qt shows children along with their parent unless they were hidden explicitly, so a list that
    // arrange does not show stays away when the window appears.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    Command3d3->show();
    Command3d3->setGeometry(pixels(kCloseButton));
    setFixedSize(kWindow.width / kTwipsPerPixel, kWindow.height / kTwipsPerPixel);
}

// Only shows widgets and never hides them: it relies on the constructor having hidden the lists
// and headers, and on the window still having its full height.
void Info1::arrange(Layout layout) {
    const bool memory = layout == Layout::Memory;
    const int upper = layout == Layout::TwoColumns ? 2 : 3;
    for (int i = 0; i < upper; ++i) {
        const auto k = static_cast<std::size_t>(i);
        lists[k]->setGeometry(pixels(at(kUpperList, kColumn * i, kUpperTop)));
        lists[k]->show();
        Command3d1[k]->show();
    }
    if (layout == Layout::TwoColumns) {
        // The second list takes the third one's place as well: 2 * 2910 twips from 2880 ends at
        // 8700, the window's full width.
        lists[List2]->setGeometry(pixels(widened(at(kUpperList, kColumn, kUpperTop), 2)));
        Command3d1[1]->setTwips(widened(at(kHeader, kColumn, 0), 2));
    }
    if (memory) {
        lists[List4]->setGeometry(pixels(kList4));
        lists[List5]->setGeometry(pixels(kList5));
        lists[List4]->show();
        lists[List5]->show();
        Command3d2[0]->show();
        Command3d2[1]->setTwips(widened(at(kHeader, kColumn, kLowerHeaderTop), 2));
        Command3d2[1]->show();
        return;
    }
    // The lower half is not used: the close button moves up and the window shortens.
    Command3d3->setGeometry(pixels(at(kCloseButton, 0, kLowerHeaderTop)));
    // 6255 - 375 - 2175 + 50 gives 3755 twips, which leaves room for the button that now ends at
    // 3240 + 375 = 3615.
    setFixedHeight((kWindow.height - kCloseButton.height - kList4.height + 50) / kTwipsPerPixel);
}

// Surplus captions are dropped, and headers without a caption keep the text they had.
void Info1::setHeaders(const QStringList& upper, const QStringList& lower) {
    for (qsizetype i = 0; i < upper.size() && i < qsizetype(Command3d1.size()); ++i)
        Command3d1[static_cast<std::size_t>(i)]->setCaption(upper[i]);
    for (qsizetype i = 0; i < lower.size() && i < qsizetype(Command3d2.size()); ++i)
        Command3d2[static_cast<std::size_t>(i)]->setCaption(lower[i]);
}

void Info1::fill(ListIndex list, const QStringList& rows) {
    QStringList shown;
    shown.reserve(rows.size());
    for (const QString& r : rows)
        shown.append(text::oneLine(r));
    lists[list]->addItems(shown);
}

void Info1::fill(ListIndex list, const std::vector<probes::ListRow>& rows) {
    for (const probes::ListRow& r : rows) {
        // The item is created without a parent; addItem hands it to the list, which deletes it on
        // clear. The number kept under UserRole is what listModules reads back.
        auto* item = new QListWidgetItem(text::oneLine(r.text));
        item->setData(Qt::UserRole, r.data);
        lists[list]->addItem(item);
    }
}

int Info1::count(ListIndex list) const {
    return lists[list]->count();
}

void Info1::select(ListIndex list, int row) {
    // Selecting a row runs that list's handling only when the selection changes.
    if (row < count(list))
        lists[list]->setCurrentRow(row);
}

// Rows correspond only while both lists are equally long. Clicking row 4 of List4 selects row 4 of
// List5, whose own handler selects row 4 of List4 again; that is current already, so no further
// signal comes and the exchange ends.
void Info1::selectInStep(ListIndex partner, ListIndex clicked, int row) {
    if (count(partner) == count(clicked))
        select(partner, row);
}

void Info1::rowChanged(ListIndex list, int row) {
    // A list reports row -1 when it loses its current row, as when listModules clears it.
    if (row < 0)
        return;
    switch (list) {
    case List1:
        if (marker_ == Marker::Disk) {
            listdiskinf(driveRoot(lists[List1]->item(row)->text()));
        } else if (marker_ == Marker::Mod) {
            listModules();
        } else {
            selectInStep(List3, List1, row);
            selectInStep(List2, List1, row);
        }
        break;
    case List2:
        if (marker_ == Marker::Mod) {
            // List1 is left alone in this mode: selecting there would run listModules, which
            // empties the very list that was clicked.
            selectInStep(List3, List2, row);
        } else {
            select(List3, row);
            select(List1, row);
        }
        break;
    case List3:
        selectInStep(List2, List3, row);
        if (marker_ != Marker::Mod)
            selectInStep(List1, List3, row);
        break;
    case List4:
        selectInStep(List5, List4, row);
        break;
    case List5:
        selectInStep(List4, List5, row);
        break;
    }
}

void Info1::listdiskinf(const QString& root) {
    Command3d1[2]->setCaption(driveReportHeader(root));
    // The namespace has to be spelled out, since the member function of the same name hides the
    // free one. Replace clears before filling, Append keeps the earlier lines, and Leave touches
    // nothing but the header set above.
    const ListReport report = info::listdiskinf(platform_, root);
    if (report.action == ListReport::Replace)
        lists[List3]->clear();
    if (report.action != ListReport::Leave)
        fill(List3, report.lines);
}

void Info1::listModules() {
    const QListWidgetItem* selected = lists[List1]->currentItem();
    if (selected == nullptr)
        return;
    // The modules are read before anything is cleared, so a failed read leaves the previous
    // process's modules on view.
    const auto rows =
        probes::listModules(platform_.processes, selected->data(Qt::UserRole).toUInt());
    if (!rows)
        return;
    lists[List2]->clear();
    lists[List3]->clear();
    fill(List2, rows->names);
    fill(List3, rows->figures);
}

// The handler runs while the window is still inside its own close event, so it must not delete the
// window directly.
void Info1::closeEvent(QCloseEvent* event) {
    if (onClose)
        onClose();
    QWidget::closeEvent(event);
}

} // namespace info
