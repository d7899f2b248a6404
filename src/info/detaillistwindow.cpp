#include "info/detaillistwindow.h"

#include "info/detailrows.h"
#include "info/drivereport.h"
#include "monitor/elementaccessible.h"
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

// Measures are in twips and turned into pixels on use. Lists are slightly wider than the column
// step, 2910 against 2880, so neighbours overlap by 30 twips. The close button ends at 5880 + 375
// = 6255, the window's full height.
constexpr TwipRect kWindow{0, 0, 8700, 6255};
constexpr int kUpperTop = 360;
constexpr int kLowerTop = 3600;
constexpr int kColumn = 2880;
constexpr int kHeaderHeight = 375;
constexpr int kLowerHeaderTop = 3240;
constexpr TwipRect kUpperList{0, kUpperTop, 2910, 2760};
constexpr TwipRect kLowerLeftList{0, kLowerTop, 2895, 2175};
constexpr TwipRect kLowerRightList{kColumn, kLowerTop, 5790, 2175};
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

// Works on a copy, so the shared constants keep their size: a list of 2910 doubled gives 5820,
// which from column 2880 reaches the window's width of 8700.
TwipRect widened(TwipRect r, int factor) {
    r.width *= factor;
    return r;
}

} // namespace

DetailListWindow::DetailListWindow(const platform::Platform& platform)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      platform_(platform) {
    setObjectName(QStringLiteral("detailListWindow"));
    monitor::styleWindow(*this, platform_.display);
    for (std::size_t i = 0; i < upperHeaders.size(); ++i) {
        upperHeaders[i] = new monitor::Element(this, platform_.display, {}, palette::Black);
        upperHeaders[i]->setTwips(at(kHeader, kColumn * static_cast<int>(i), 0));
    }
    for (std::size_t i = 0; i < lowerHeaders.size(); ++i) {
        lowerHeaders[i] = new monitor::Element(this, platform_.display, {}, palette::Black);
        lowerHeaders[i]->setTwips(at(kHeader, kColumn * static_cast<int>(i), kLowerHeaderTop));
    }
    // First in the focus chain: a list that took the focus on opening would select its first
    // row, and a drive's report or a process's modules would come up unasked.
    closeButton = new QPushButton(tr("Click to Close This Window"), this);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    const std::array<const char*, 5> names{"upperLeftList", "upperMiddleList", "upperRightList",
                                           "lowerLeftList", "lowerRightList"};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        auto* list = new QListWidget(this);
        // Thousands of rows of one height scroll without measuring each one.
        list->setUniformItemSizes(true);
        list->setObjectName(QLatin1String(names[i]));
        const auto index = static_cast<ListIndex>(i);
        connect(list, &QListWidget::currentRowChanged, this,
                [this, index](int row) { rowChanged(index, row); });
        lists[i] = list;
    }
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    closeButton->show();
    closeButton->setGeometry(pixels(kCloseButton));
    monitor::speakShownChildrenOnly(*this, monitor::ChildOrder::Place);
    monitor::closeOnEscape(*this);
    monitor::pressFocusedOnEnter(*this);
    setFixedSize(kWindow.width / kTwipsPerPixel, kWindow.height / kTwipsPerPixel);
}

// Shows and moves widgets but hides none and does not restore the full height. It therefore suits
// one call for each window, not a switch between layouts.
void DetailListWindow::arrange(Layout layout) {
    const bool memory = layout == Layout::Memory;
    const int upper = layout == Layout::TwoColumns ? 2 : 3;
    for (int i = 0; i < upper; ++i) {
        const auto k = static_cast<std::size_t>(i);
        lists[k]->setGeometry(pixels(at(kUpperList, kColumn * i, kUpperTop)));
        lists[k]->show();
        upperHeaders[k]->show();
    }
    // With two columns the second takes the room of the third as well, for both the list and its
    // header.
    if (layout == Layout::TwoColumns) {
        lists[UpperMiddle]->setGeometry(pixels(widened(at(kUpperList, kColumn, kUpperTop), 2)));
        upperHeaders[1]->setTwips(widened(at(kHeader, kColumn, 0), 2));
    }
    if (memory) {
        lists[LowerLeft]->setGeometry(pixels(kLowerLeftList));
        lists[LowerRight]->setGeometry(pixels(kLowerRightList));
        lists[LowerLeft]->show();
        lists[LowerRight]->show();
        lowerHeaders[0]->show();
        lowerHeaders[1]->setTwips(widened(at(kHeader, kColumn, kLowerHeaderTop), 2));
        lowerHeaders[1]->show();
        return;
    }
    // The lower half is not used: the close button moves up and the window shortens.
    closeButton->setGeometry(pixels(at(kCloseButton, 0, kLowerHeaderTop)));
    // Works out as 6255 - 375 - 2175 + 50 = 3755 twips, which leaves 140 below the button's new
    // lower edge at 3240 + 375 = 3615.
    setFixedHeight((kWindow.height - kCloseButton.height - kLowerLeftList.height + 50) /
                   kTwipsPerPixel);
}

void DetailListWindow::setHeaders(const QStringList& upper, const QStringList& lower) {
    for (qsizetype i = 0; i < upper.size() && i < qsizetype(upperHeaders.size()); ++i)
        upperHeaders[static_cast<std::size_t>(i)]->setCaption(upper[i]);
    for (qsizetype i = 0; i < lower.size() && i < qsizetype(lowerHeaders.size()); ++i)
        lowerHeaders[static_cast<std::size_t>(i)]->setCaption(lower[i]);
    // A list is named by the header over it.
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->setAccessibleName(header(static_cast<ListIndex>(i))->caption());
}

monitor::Element* DetailListWindow::header(ListIndex list) const {
    return list <= UpperRight ? upperHeaders[list] : lowerHeaders[list - LowerLeft];
}

void DetailListWindow::speakRows() {
    const auto inStep = [this](std::initializer_list<ListIndex> group) {
        std::vector<ListIndex> shown;
        for (const ListIndex l : group) {
            if (!lists[l]->isHidden() && count(l) == count(*group.begin()))
                shown.push_back(l);
        }
        for (int row = 0; row < count(*group.begin()); ++row) {
            QStringList columns;
            for (const ListIndex l : shown)
                columns.append(header(l)->caption().trimmed() + QStringLiteral(": ") +
                               lists[l]->item(row)->text());
            const QString spoken = columns.join(QStringLiteral(", "));
            for (const ListIndex l : shown)
                lists[l]->item(row)->setData(Qt::AccessibleTextRole, spoken);
        }
    };
    // A process's modules, and a drive's report, stand beside the first list, not in step.
    if (marker_ == Marker::Mod) {
        inStep({UpperLeft});
        inStep({UpperMiddle, UpperRight});
    } else if (marker_ == Marker::Disk) {
        inStep({UpperLeft, UpperMiddle});
        inStep({UpperRight});
    } else {
        inStep({UpperLeft, UpperMiddle, UpperRight});
    }
    inStep({LowerLeft, LowerRight});
}

// Appends to the list. Rows pass through oneLine because the lists were told that their items
// share one height.
void DetailListWindow::fill(ListIndex list, const QStringList& rows) {
    QStringList shown;
    shown.reserve(rows.size());
    for (const QString& r : rows)
        shown.append(text::oneLine(r));
    lists[list]->addItems(shown);
}

void DetailListWindow::fill(ListIndex list, const QStringList& rows, const QStringList& keys) {
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto* item = new QListWidgetItem(text::oneLine(rows[i]));
        item->setData(Qt::UserRole, keys.value(i));
        lists[list]->addItem(item);
    }
}

// The process id travels with the item under UserRole, where listModules looks for it. The list
// takes ownership of the item.
void DetailListWindow::fill(ListIndex list, const std::vector<probes::ListRow>& rows) {
    for (const probes::ListRow& r : rows) {
        auto* item = new QListWidgetItem(text::oneLine(r.text));
        item->setData(Qt::UserRole, r.data);
        lists[list]->addItem(item);
    }
}

int DetailListWindow::count(ListIndex list) const {
    return lists[list]->count();
}

void DetailListWindow::select(ListIndex list, int row) {
    // Selecting a row runs that list's handling only when the selection changes.
    if (row < count(list))
        lists[list]->setCurrentRow(row);
}

// Equal counts are taken as the sign that two lists correspond. An empty third list or a report of
// another length is therefore left alone.
void DetailListWindow::selectInStep(ListIndex partner, ListIndex clicked, int row) {
    if (count(partner) == count(clicked))
        select(partner, row);
}

void DetailListWindow::rowChanged(ListIndex list, int row) {
    if (row < 0)
        return;
    switch (list) {
    case UpperLeft:
        if (marker_ == Marker::Disk) {
            listDriveReport(lists[UpperLeft]->item(row)->data(Qt::UserRole).toString());
        } else if (marker_ == Marker::Mod) {
            listModules();
        } else {
            selectInStep(UpperRight, UpperLeft, row);
            selectInStep(UpperMiddle, UpperLeft, row);
        }
        break;
    case UpperMiddle:
        if (marker_ == Marker::Mod) {
            selectInStep(UpperRight, UpperMiddle, row);
        } else {
            select(UpperRight, row);
            select(UpperLeft, row);
        }
        break;
    case UpperRight:
        selectInStep(UpperMiddle, UpperRight, row);
        if (marker_ != Marker::Mod)
            selectInStep(UpperLeft, UpperRight, row);
        break;
    case LowerLeft:
        selectInStep(LowerRight, LowerLeft, row);
        break;
    case LowerRight:
        selectInStep(LowerLeft, LowerRight, row);
        break;
    }
}

void DetailListWindow::listDriveReport(const QString& root) {
    upperHeaders[2]->setCaption(driveReportHeader(root));
    const ListReport report = info::listDriveReport(platform_, root);
    if (report.action == ListReport::Replace)
        lists[UpperRight]->clear();
    if (report.action == ListReport::Leave)
        return;
    // Each row is a figure followed by its label: a figure too long for the list (a volume's
    // 32-digit serial) gives way at its start, so the label stays in view.
    QListWidget* list = lists[UpperRight];
    list->setTextElideMode(Qt::ElideLeft);
    const int first = list->count();
    fill(UpperRight, report.lines);
    for (int row = first; row < list->count(); ++row)
        list->item(row)->setToolTip(list->item(row)->text());
    speakRows();
}

void DetailListWindow::listModules() {
    const QListWidgetItem* selected = lists[UpperLeft]->currentItem();
    if (selected == nullptr)
        return;
    const auto rows =
        probes::listModules(platform_.processes, selected->data(Qt::UserRole).toUInt());
    // A process that ended or hides its maps lists nothing, never the last one's modules.
    lists[UpperMiddle]->clear();
    lists[UpperRight]->clear();
    if (!rows)
        return;
    fill(UpperMiddle, rows->names);
    fill(UpperRight, rows->figures);
    speakRows();
}

// The callback is optional, and calling an empty std::function would throw.
void DetailListWindow::closeEvent(QCloseEvent* event) {
    if (onClose)
        onClose();
    QWidget::closeEvent(event);
}

} // namespace info
