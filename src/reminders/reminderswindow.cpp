/*
 * Lets the user add, edit, delete, finish and put off reminders in one fixed-size window whose
 * four pages take turns. Reminders are read from the store when needed, shown as lines that carry
 * their keys, and opened by openLine, where listMode_ decides between editing, deleting and
 * showing details. The editor serves new, edited and slept reminders alike: editedKey_ names the
 * stored reminder that the entry replaces, and sleptKey_ the one that may be entered again at its
 * own time without a question. The due page works on due_, which openLine fills and clearDue
 * empties. stays_ records that the user asked for the window, so that finishing or cancelling a
 * list leaves it open.
 */
#include "reminders/reminderswindow.h"

#include "platform/palette.h"
#include "text/numbertext.h"

#include <QFocusFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>
#include <limits>

namespace reminders {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The last year a four-digit key can hold.
constexpr int kLastYear = 9999;
// The editor's years: from the first the store has ever held to some years ahead of today.
constexpr int kFirstYear = 1997;
constexpr int kYearsAhead = 10;

QRect twips(int left, int top, int width, int height) {
    return palette::toPixels(left, top, width, height);
}

// Builds a child widget from its own arguments with the parent last, the order in which the Qt
// constructors used here take them. The parent owns the widget, and the rectangle is in pixels
// relative to that parent.
template <typename W, typename... A> W* place(QWidget* parent, const QRect& where, A&&... args) {
    auto* w = new W(std::forward<A>(args)..., parent);
    w->setGeometry(where);
    return w;
}

} // namespace

// The order matters here. The font comes first because the pages inherit it and derive their
// headings from it; the four frames exist before the create methods fill them; and the buttons are
// fitted only once all of them have their final size, text and font.
RemindersWindow::RemindersWindow(const platform::Platform& platform)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      platform_(platform), store_(platform.store) {
    setObjectName(QStringLiteral("remindersWindow"));
    setWindowTitle(QStringLiteral("Quillet"));
    QFont f(platform_.display.drawingFamily(QStringLiteral("MS Sans Serif")));
    f.setPointSizeF(8.25);
    setFont(f);
    setFixedSize(6510 / palette::kTwipsPerPixel, 2910 / palette::kTwipsPerPixel);
    const QSize screen = platform_.display.screenSize();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    for (QGroupBox*& p : pages)
        p = place<QGroupBox>(this, twips(0, 0, 6495, 2895));
    createListPage();
    createEditorPage();
    createDuePage();
    createMainPage();
    fitButtonTexts();
    // Enter presses the focused button, as Space does.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(true);
    showPage(MainPage);
}

void RemindersWindow::fitButtonTexts() {
    // The stand-in for the classic dialog font runs wider: a label that would be clipped is
    // set a little smaller instead.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // The 8 pixels leave room for the button's edges: a button of 2535 twips is 169 pixels
        // wide, so its text may take 161. From 8.25 points the size falls by halves, and the last
        // step may go from 6.25 to 5.75, where the loop stops even if the text is still too wide.
        QFont f = b->font();
        while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(b->text()) > b->width() - 8)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        b->setFont(f);
    }
}

void RemindersWindow::createMainPage() {
    QWidget* p = pages[MainPage];
    addButton = place<QPushButton>(p, twips(360, 600, 2535, 495), tr("Add a Reminder"));
    seeButton = place<QPushButton>(p, twips(3360, 600, 2415, 495), tr("Edit or See a Reminder"));
    checkButton =
        place<QPushButton>(p, twips(1560, 1320, 3495, 495), tr("Check Now For Past Due Reminders"));
    deleteButton = place<QPushButton>(p, twips(360, 2040, 2535, 495), tr("Delete a Reminder"));
    doneButton = place<QPushButton>(p, twips(3360, 2040, 2415, 495), tr("Done"));
    connect(addButton, &QPushButton::clicked, this, [this] { addReminder(); });
    connect(seeButton, &QPushButton::clicked, this,
            [this] { listFor(ListMode::Edit, tr("Edit"), tr("Edit a Reminder")); });
    connect(deleteButton, &QPushButton::clicked, this,
            [this] { listFor(ListMode::Delete, tr("Delete"), tr("Delete a Reminder")); });
    connect(doneButton, &QPushButton::clicked, this, [this] {
        showsFound_ = false;
        hide();
    });
    // Asking as the user sets stays_, so the window remains open on the main page when nothing is
    // due.
    connect(checkButton, &QPushButton::clicked, this, [this] {
        showsFound_ = false;
        showDueReminders(Asker::User);
    });
}

void RemindersWindow::createListPage() {
    QWidget* p = pages[ListPage];
    reminderList = place<QListWidget>(p, twips(0, 240, 6495, 2010));
    actionButton = place<QPushButton>(p, twips(720, 2400, 1695, 375), tr("Edit"));
    listCancelButton = place<QPushButton>(p, twips(4560, 2400, 1695, 375), tr("Cancel"));
    connect(actionButton, &QPushButton::clicked, this, [this] { pressAction(); });
    connect(listCancelButton, &QPushButton::clicked, this, [this] { cancelList(); });
    // A double click goes straight to openLine, without the "Nothing Selected" message that
    // pressAction gives.
    connect(reminderList, &QListWidget::itemDoubleClicked, this, [this] { openLine(); });
    reminderList->setAccessibleName(tr("Reminders"));
}

void RemindersWindow::createEditorPage() {
    QWidget* p = pages[EditorPage];
    QFont heading = font();
    heading.setPointSizeF(9.75);
    const std::array<const char*, 5> names = {
        QT_TRANSLATE_NOOP("reminders::RemindersWindow", "Month"),
        QT_TRANSLATE_NOOP("reminders::RemindersWindow", "Day"),
        QT_TRANSLATE_NOOP("reminders::RemindersWindow", "Year"),
        QT_TRANSLATE_NOOP("reminders::RemindersWindow", "Hour"),
        QT_TRANSLATE_NOOP("reminders::RemindersWindow", "Min")};
    // What a screen reader says for each bar, whose heading is a word apart from it.
    const std::array<const char*, 5> spoken = {
        QT_TRANSLATE_NOOP("reminders::RemindersWindow", "Month"),
        QT_TRANSLATE_NOOP("reminders::RemindersWindow", "Day"),
        QT_TRANSLATE_NOOP("reminders::RemindersWindow", "Year"),
        QT_TRANSLATE_NOOP("reminders::RemindersWindow", "Hour"),
        QT_TRANSLATE_NOOP("reminders::RemindersWindow", "Minute")};
    // Lowest value, highest value and starting value of each bar, in the order of the names above.
    // The index is also cast to Field, so the columns and the Field values have to keep the same
    // order.
    const std::array<std::array<int, 3>, 5> ranges = {
        {{1, 12, 1}, {1, 31, 1}, {kFirstYear, kFirstYear, kFirstYear}, {0, 23, 8}, {0, 55, 0}}};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int col = static_cast<int>(i) * 720;
        auto* label = place<QLabel>(p, twips(120 + col, 240, 735, 375), tr(names[i]));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(heading);
        fieldBoxes[i] = place<QLineEdit>(p, twips(240 + col, 720, 495, 495));
        fieldBoxes[i]->setReadOnly(true);
        fieldBoxes[i]->setAlignment(Qt::AlignCenter);
        // The bar below sets the value: Tab goes there, and the box only shows it.
        fieldBoxes[i]->setFocusPolicy(Qt::NoFocus);
        fieldBars[i] = place<QScrollBar>(p, twips(240 + col, 1200, 495, 375), Qt::Horizontal);
        fieldBars[i]->setRange(ranges[i][0], ranges[i][1]);
        // Arrows, Page Up and Down, Home and End move a bar that has the focus.
        fieldBars[i]->setFocusPolicy(Qt::StrongFocus);
        fieldBars[i]->setAccessibleName(tr(spoken[i]));
        fieldBoxes[i]->setAccessibleName(tr(spoken[i]));
        const auto field = static_cast<Field>(i);
        connect(fieldBars[i], &QScrollBar::valueChanged, this,
                [this, field](int v) { showField(field, v); });
        fieldBars[i]->setValue(ranges[i][2]);
        // Called directly as well, since setValue emits nothing when the bar already holds the
        // value. The Month bar is such a case: setRange has moved it from 0 to 1 before the signal
        // was connected, and setting 1 again would leave its box empty.
        showField(field, ranges[i][2]);
    }
    setField(Year, kFirstYear); // its range reaches ahead of today
    // A bar draws no focus of its own.
    focusFrame_ = new QFocusFrame(p);
    for (QScrollBar* bar : fieldBars)
        bar->installEventFilter(this);
    // Keys and arrow clicks move the minutes by fives. The page step is set too, as its default of
    // 10 would pass over every other choice. Dragging the bar can still stop at a minute in
    // between.
    fieldBars[Minute]->setSingleStep(5);
    fieldBars[Minute]->setPageStep(5);

    auto* repeatHeading = place<QLabel>(p, twips(3960, 240, 2415, 375), tr("Repeat Next Year"));
    repeatHeading->setAlignment(Qt::AlignCenter);
    repeatHeading->setFont(heading);
    repeatYes = place<QRadioButton>(p, twips(3960, 720, 855, 495), tr("Yes"));
    repeatNo = place<QRadioButton>(p, twips(5280, 720, 975, 495), tr("No"));
    repeatNo->setChecked(true);
    auto* descriptionHeading =
        place<QLabel>(p, twips(240, 1800, 2895, 375), tr("Full Description for Reminder"));
    descriptionHeading->setFont(heading);
    descriptionBox = place<QLineEdit>(p, twips(240, 2280, 6015, 495));
    // enteredDescription compares with a text cut to this same length, so it asks the box for its
    // limit and does not repeat the number.
    descriptionBox->setMaxLength(150);
    // Without a name of its own a control is called by the page's title.
    descriptionBox->setAccessibleName(descriptionHeading->text());
    enterButton = place<QPushButton>(p, twips(3720, 1560, 1215, 615), tr("Enter Reminder"));
    editorCancelButton = place<QPushButton>(p, twips(5040, 1560, 1215, 615), tr("Cancel"));
    connect(enterButton, &QPushButton::clicked, this, [this] { enterReminder(); });
    connect(editorCancelButton, &QPushButton::clicked, this, [this] { cancelEditor(); });
}

void RemindersWindow::createDuePage() {
    QGroupBox* p = pages[DuePage];
    p->setTitle(tr("You Have a Reminder Due"));
    QFont title = font();
    title.setPointSizeF(9.75);
    p->setFont(title);
    QFont big = font();
    big.setPointSizeF(12);
    dateLabel = place<QLabel>(p, twips(960, 360, 4455, 615), QStringLiteral("12-12-1997"));
    dateLabel->setFrameShape(QFrame::Box);
    dateLabel->setAlignment(Qt::AlignCenter);
    QFont bold = big;
    bold.setBold(true);
    dateLabel->setFont(bold);
    dueDescription = place<QTextEdit>(p, twips(120, 1080, 6255, 1095));
    dueDescription->setReadOnly(true);
    dueDescription->setFont(big);
    finishedButton =
        place<QPushButton>(p, twips(120, 2280, 2775, 495), tr("Finished With This Reminder"));
    sleepButton = place<QPushButton>(p, twips(3000, 2280, 2175, 495), tr("Sleep To Later Time"));
    dueCancelButton = place<QPushButton>(p, twips(5280, 2280, 1095, 495), tr("Cancel"));
    // The buttons would otherwise inherit the larger title font just given to the page, so they
    // are set back to the window's own.
    for (QPushButton* b : {finishedButton, sleepButton, dueCancelButton})
        b->setFont(font());
    connect(finishedButton, &QPushButton::clicked, this, [this] { finishDue(); });
    connect(sleepButton, &QPushButton::clicked, this, [this] { sleepDue(); });
    connect(dueCancelButton, &QPushButton::clicked, this, [this] { cancelDue(); });
}

// Gives the text shown for a bar's value. Hours turn from 24-hour to 12-hour form: 0 becomes "12
// A", 9 becomes "09 A", 12 becomes "12 P" and 17 becomes "05 P". The bar keeps the 24-hour number,
// which is what goes into the key.
QString RemindersWindow::fieldText(Field field, int value) {
    switch (field) {
    case Year:
        return text::zeroPadded(value, 4);
    case Hour:
        if (value == 0)
            return QStringLiteral("12 A");
        if (value < 12)
            return text::zeroPadded(value, 2) + QStringLiteral(" A");
        if (value == 12)
            return QStringLiteral("12 P");
        return text::zeroPadded(value - 12, 2) + QStringLiteral(" P");
    default:
        return text::zeroPadded(value, 2);
    }
}

// Gets the keys that the focused control did not take for itself. Enter enters the reminder from
// the editor's fields, or performs the list's action when the list has the focus; elsewhere it is
// swallowed. Both keys go through click(), so they do exactly what the button does, including its
// clean-up.
void RemindersWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        if (page_ == EditorPage)
            enterButton->click();
        else if (page_ == ListPage && reminderList->hasFocus())
            actionButton->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Indexed by page_, so the buttons must stand in the order of the Page values. On the main
        // page Escape acts as Done and hides the window.
        const std::array<QPushButton*, 4> back{listCancelButton, editorCancelButton,
                                               dueCancelButton, doneButton};
        back[page_]->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

// A scroll bar's keys are turned for scrolling a page (Right and Page Up lower its value, as
// its wheel does): a value goes up with Right, Up and Page Up here, and the wheel stays.
std::optional<QAbstractSlider::SliderAction> valueKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_Left:
    case Qt::Key_Down:
        return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepSub;
    default:
        // With no action of its own the key goes on to the bar, which handles Home and End itself.
        return std::nullopt;
    }
}

} // namespace

// Watches the editor's bars. Returning true keeps the bar from handling the same key a second time
// in its own direction. The cast to QScrollBar is not checked, so this filter must not be
// installed on another kind of widget unless that changes.
bool RemindersWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (const auto action = valueKey(*static_cast<QKeyEvent*>(event))) {
            static_cast<QScrollBar*>(watched)->triggerAction(*action);
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn)
        focusFrame_->setWidget(qobject_cast<QWidget*>(watched));
    else if (event->type() == QEvent::FocusOut)
        focusFrame_->setWidget(nullptr);
    return QWidget::eventFilter(watched, event);
}

void RemindersWindow::showPage(Page p) {
    // Pages are see-through frames: the ones behind are hidden, not just covered.
    page_ = p;
    // Must come before the search for a control to focus, which passes over what is hidden within
    // the page.
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i]->setVisible(static_cast<int>(i) == p);
    pages[p]->raise();
    // The keyboard goes on in the page shown: its first control takes the focus.
    for (QWidget* w = pages[p]->nextInFocusChain(); w != pages[p]; w = w->nextInFocusChain()) {
        if (pages[p]->isAncestorOf(w) && w->isVisibleTo(pages[p]) &&
            (w->focusPolicy() & Qt::TabFocus) != 0) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

// Sets a bar and its box together. The range is widened first, because a bar clamps its value to
// the range it has at that moment.
void RemindersWindow::setField(Field field, int value) {
    // A stored reminder may lie outside the editor's ranges (a later year, minute 57):
    // the range widens so it is shown, and entered again, exactly as it is.
    QScrollBar* bar = fieldBars[field];
    if (field == Year) {
        // Years are counted from today each time, as the window may stay open into the next.
        const int ahead = std::min(platform_.clock.now().date().year() + kYearsAhead, kLastYear);
        // The year range is worked out afresh on each call. With today in 2030 it runs from 1997
        // to 2040, and a stored year of 2045 stretches it to 2045 until the next call.
        bar->setRange(std::min(kFirstYear, value), std::max(ahead, value));
    } else {
        // These ranges only ever grow: once a minute of 57 has been shown, the bar goes on
        // reaching 57 for later reminders too.
        bar->setRange(std::min(bar->minimum(), value), std::max(bar->maximum(), value));
    }
    bar->setValue(value);
    // setValue stays silent when the value is unchanged, so the box is refreshed here in any case.
    showField(field, value);
}

void RemindersWindow::showField(Field field, int value) {
    const QString text = fieldText(field, value);
    fieldBoxes[field]->setText(text);
    // A screen reader hears the bar's value as the box shows it ("05 P"), not as a number.
    fieldBars[field]->setAccessibleDescription(text);
}

// Takes the key apart by position. In "202512311405" the year is at 0, the month at 4, the day at
// 6, the hour at 8 and the minute at 10.
void RemindersWindow::setFieldsFromKey(const QString& key) {
    setField(Year, key.left(4).toInt());
    setField(Day, key.mid(6, 2).toInt());
    setField(Month, key.mid(4, 2).toInt());
    setField(Hour, key.mid(8, 2).toInt());
    setField(Minute, key.mid(10, 2).toInt());
}

void RemindersWindow::showLines(std::vector<Line> lines) {
    // Sorted as text without regard to case, as the list always is; equal lines keep the
    // store's order. Sorted once and shown in one step, thousands open as fast as a few.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        // This is the order of the text, not of time: the line begins with the month, so
        // "01-05-2026" stands before "12-24-2025".
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const Line& line : lines)
        texts.append(line.text);
    reminderList->clear();
    reminderList->addItems(texts);
    // Each row gets its key by index, which holds only while the list widget does not sort its
    // rows itself. openLine relies on this key and does not parse the line.
    for (int row = 0; row < reminderList->count(); ++row)
        reminderList->item(row)->setData(Qt::UserRole, lines[static_cast<std::size_t>(row)].key);
}

void RemindersWindow::listAllReminders() {
    std::vector<Line> lines;
    for (const auto& [key, value] : store_.listReminders())
        lines.push_back({reminderLine(key, value), key});
    showLines(std::move(lines));
}

// Lists the reminders that are due and returns the earliest key value of all stored reminders,
// whether due or still to come; with none stored it is the largest qint64. With something due, the
// window opens on the list in Details mode with the first line selected. With nothing due, a Check
// hides the window, while a User request shows the main page.
qint64 RemindersWindow::showDueReminders(Asker asker) {
    if (asker == Asker::User)
        stays_ = true;
    const qint64 now = keyValue(nowReminderKey(platform_.clock.now()));
    std::vector<Line> due;
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (const auto& [key, value] : store_.listReminders()) {
        // A value of 0 marks a key that is not a date. Without the skip it would count as due and
        // as the earliest of all.
        const qint64 at = keyValue(key);
        if (at == 0)
            continue;
        earliest = std::min(earliest, at);
        // Keys count whole minutes, so a reminder for 14:05 is due from the moment the clock shows
        // 14:05.
        if (at <= now)
            due.push_back({reminderLine(key, value), key});
    }
    showLines(std::move(due));
    if (reminderList->count() > 0) {
        pages[ListPage]->setTitle(tr("Past Due Reminder Found"));
        showPage(ListPage);
        listMode_ = ListMode::Details;
        actionButton->setText(tr("Details"));
        showsFound_ = true;
        reminderList->setCurrentRow(0);
    }
    const bool found = reminderList->count() > 0;
    if (asker == Asker::Check && !found) {
        hide();
        return earliest;
    }
    if (!found)
        showPage(MainPage);
    // A window manager may have minimised it: asked for or due, it must be seen.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    return earliest;
}

QListWidgetItem* RemindersWindow::selectedLine() const {
    // Focus makes the first line current without selecting it: only a selected line counts.
    const QList<QListWidgetItem*> picked = reminderList->selectedItems();
    return picked.isEmpty() ? nullptr : picked.front();
}

void RemindersWindow::editDescription(const QString& stored) {
    // The box shows the text as the list does; the stored text is kept for writing back.
    keptDescription_ = stored;
    descriptionBox->setText(oneLine(stored));
}

// Returns the stored text when the box still shows what editDescription put there, otherwise what
// the user typed. A stored "Buy\ttickets" is shown with a blank, yet keeps its tab if left alone,
// and an untouched text of 200 characters is written back whole although the box holds 150. Once
// it is edited, the box's text counts as it stands.
QString RemindersWindow::enteredDescription() const {
    // The box also cuts a long stored text to its length.
    const QString shown = descriptionBox->text();
    const QString unchanged = oneLine(keptDescription_).left(descriptionBox->maxLength());
    return shown == unchanged ? keptDescription_ : shown;
}

void RemindersWindow::addReminder() {
    showsFound_ = false;
    showPage(EditorPage);
    const QDateTime now = platform_.clock.now();
    setField(Year, now.date().year());
    setField(Day, now.date().day());
    setField(Month, now.date().month());
    // Proposes the next hour, 15 at 14:20, but stays at 23 late in the evening, as going on to 0
    // would need the next day. The minute and the repeat choice are left as they were last set.
    setField(Hour, std::min(now.time().hour() + 1, 23));
    pages[EditorPage]->setTitle(tr("Add a Reminder"));
    editDescription(QString());
    // With no edited key, enterReminder has no old reminder to delete.
    editedKey_.clear();
    sleptKey_.clear();
}

void RemindersWindow::listFor(ListMode mode, const QString& action, const QString& caption) {
    showsFound_ = false;
    listAllReminders();
    showPage(ListPage);
    listMode_ = mode;
    actionButton->setText(action);
    pages[ListPage]->setTitle(caption);
}

void RemindersWindow::pressAction() {
    showsFound_ = false;
    if (selectedLine() == nullptr) {
        platform_.dialogs.messageBox(tr("You Need to Select an Item from the List"),
                                     platform::mb::Style::OkOnly | platform::mb::Style::Question,
                                     tr("Nothing Selected"));
        return;
    }
    openLine();
}

// Goes back to the main page, and hides the window as well when the user had not asked for it,
// that is when a check brought it up.
void RemindersWindow::cancelList() {
    showsFound_ = false;
    showPage(MainPage);
    reminderList->clear();
    listMode_ = ListMode::None;
    editedKey_.clear();
    if (!stays_)
        hide();
}

void RemindersWindow::openLine() {
    showsFound_ = false;
    const QListWidgetItem* item = selectedLine();
    if (item == nullptr)
        return;
    // Copied out of the item now, because clearing the list below deletes its items. The value is
    // read from the store again, since it may have changed after the list was filled.
    const QString key = item->data(Qt::UserRole).toString();
    const QString value = store_.readReminder(key);
    const bool repeat = repeats(value);
    (repeat ? repeatYes : repeatNo)->setChecked(true);
    due_ = DueReminder{key, repeat};
    if (listMode_ == ListMode::Edit) {
        setFieldsFromKey(key);
        showPage(EditorPage);
        pages[EditorPage]->setTitle(tr("Edit Reminder"));
        editDescription(descriptionOf(value));
        editedKey_ = key;
        sleptKey_.clear();
        reminderList->clear();
    } else if (listMode_ == ListMode::Delete) {
        // Takes effect at once, with no question asked.
        store_.deleteReminder(key);
        reminderList->clear();
        showPage(MainPage);
    } else if (listMode_ == ListMode::Details) {
        showDetails(key, item->text(), value);
    }
}

void RemindersWindow::showDetails(const QString& key, const QString& line, const QString& value) {
    // Rearranges the fixed columns of a list line: from "12-24-1999  PM 02:05  Buy tickets" it
    // takes the date at 0, the time at 15 and the half of the day at 12, giving "12-24-1999 02:05
    // PM". A change to the layout of reminderLine has to be followed here.
    dateLabel->setText(line.left(10) + QLatin1Char(' ') + line.mid(15, 5) + QLatin1Char(' ') +
                       line.mid(12, 2));
    dueDescription->setPlainText(descriptionOf(value));
    setFieldsFromKey(key);
    showPage(DuePage);
    reminderList->clear();
}

// Stores what the editor shows under the key its bars make up. If another reminder holds that key,
// the user is asked first, and this includes an edited reminder entered again at its own time,
// since only a slept one is exempt. Refusing, or a failed write, leaves the editor open with its
// contents and keys intact, so the user can choose another time or try again.
void RemindersWindow::enterReminder() {
    showsFound_ = false;
    const QString key =
        reminderKey(fieldBars[Year]->value(), fieldBars[Month]->value(), fieldBars[Day]->value(),
                    fieldBars[Hour]->value(), fieldBars[Minute]->value());
    const QString existing = store_.readReminder(key);
    // The slept reminder's own place is no other reminder's.
    if (!existing.isEmpty() && key != sleptKey_) {
        const QString text = tr("A Reminder for That Exact Date and Time already Exists") + kCrLf +
                             tr("(Only 1 Reminder Can Exist for Each Exact Date and Time)") +
                             kCrLf + kCrLf + tr("Do you Want to Replace:") + kCrLf +
                             descriptionOf(existing) + kCrLf + kCrLf + tr("With:") + kCrLf +
                             enteredDescription();
        // The second button, No, is the default, so a hasty Enter does not overwrite the existing
        // reminder.
        const platform::mb::Answer answer = platform_.dialogs.messageBox(
            text, platform::mb::Style::YesNo | platform::mb::Style::DefaultButton2,
            tr("Duplicate Reminder"));
        if (answer != platform::mb::Answer::Yes)
            return;
    }
    // The new one is written before the old one goes, so a failed write loses nothing.
    if (const platform::WriteResult w =
            store_.writeReminder(key, repeatYes->isChecked(), enteredDescription());
        !w) {
        reportUnsaved(w.reason);
        return;
    }
    // Moving a reminder from 14:05 to 15:05 removes the one at 14:05. When the key is unchanged,
    // the write has already replaced the old text, and deleting would remove what was just saved.
    if (!editedKey_.isEmpty() && editedKey_ != key)
        store_.deleteReminder(editedKey_);
    showPage(MainPage);
    editedKey_.clear();
    sleptKey_.clear();
}

void RemindersWindow::reportUnsaved(const QString& reason) {
    platform_.dialogs.messageBox(tr("Unable to save the reminder: ") + reason,
                                 platform::mb::Style::OkOnly | platform::mb::Style::Exclamation,
                                 windowTitle());
}

void RemindersWindow::cancelEditor() {
    showsFound_ = false;
    showPage(MainPage);
    editedKey_.clear();
    // Not written again, a slept reminder stays due.
    sleptKey_.clear();
}

// Has to come after copyToNextYear, which takes the date for its messages from dateLabel.
void RemindersWindow::clearDue() {
    due_.reset();
    dueDescription->clear();
    dateLabel->clear();
}

// Leaves the stored reminder alone, so it is still due and turns up at the next search.
void RemindersWindow::cancelDue() {
    showsFound_ = false;
    showPage(MainPage);
    pages[ListPage]->setTitle(QString());
    pages[EditorPage]->setTitle(QString());
    clearDue();
}

// Opens the due reminder in the editor, filled with its present time, for the user to pick a later
// one. The stored reminder is replaced only when enterReminder succeeds. A repeating one gets its
// copy for next year right away, before its time is changed, so that the copy keeps the original
// date and hour.
void RemindersWindow::sleepDue() {
    showsFound_ = false;
    showPage(MainPage);
    const QString dueKey = due_ ? due_->key : QString();
    const QString value = store_.readReminder(dueKey);
    setFieldsFromKey(dueKey);
    editDescription(descriptionOf(value));
    editedKey_ = dueKey;
    sleptKey_ = dueKey;
    // The entry put off is a single occurrence; the repetition belongs to next year's copy.
    repeatNo->setChecked(true);
    if (repeats(value))
        copyToNextYear(dueKey, value);
    showPage(EditorPage);
    listMode_ = ListMode::Edit;
    actionButton->setText(tr("Edit"));
    pages[EditorPage]->setTitle(tr("Add Reminder"));
    clearDue();
}

// Deletes the due reminder, after copying it to next year if it repeats, then searches again so
// that the remaining due ones come up in turn. When the last is done, the window hides or stays on
// the main page according to stays_.
void RemindersWindow::finishDue() {
    showsFound_ = false;
    showPage(MainPage);
    const QString dueKey = due_ ? due_->key : QString();
    const QString value = store_.readReminder(dueKey);
    // Already finished by the other program: there is nothing left to copy.
    const bool copied =
        !(due_ && due_->repeats) || value.isEmpty() || copyToNextYear(dueKey, value);
    // If the copy could not be written, or would fall after the last year, the reminder is kept,
    // since deleting it would lose the repetition.
    if (copied)
        store_.deleteReminder(dueKey);
    clearDue();
    showDueReminders(stays_ ? Asker::User : Asker::Check);
}

// Stores the reminder once more under next year's key and tells the user how it went. The answer
// says whether the original may be deleted: it is false when the year is out of range or the write
// failed, and true otherwise.
bool RemindersWindow::copyToNextYear(const QString& dueKey, const QString& value) {
    const QString head = dateLabel->text() + kCrLf + kCrLf + descriptionOf(value) + kCrLf + kCrLf;
    const int nextYear = dueKey.left(4).toInt() + 1;
    if (nextYear > kLastYear) {
        // A key has four digits of year: a later copy would be a key no list shows.
        platform_.dialogs.messageBox(
            head + tr("Unable to copy to Next Year!") + kCrLf + tr("Reminders end with the year ") +
                QString::number(kLastYear) + kCrLf + tr("The reminder is kept"),
            platform::mb::Style::OkOnly | platform::mb::Style::Exclamation,
            tr("Recurring Reminder Error"));
        return false;
    }
    // A place that holds this very reminder holds the copy made when it was put to sleep
    // before: a second copy would remind twice.
    enum class Place { Free, Copy, Other };
    const auto placeOf = [this, &value](const QString& key) {
        const QString there = store_.readReminder(key);
        return there.isEmpty() ? Place::Free : there == value ? Place::Copy : Place::Other;
    };
    // Only the year changes: "202512241405" becomes "202612241405".
    QString next = text::zeroPadded(nextYear, 4) + dueKey.mid(4);
    Place place = placeOf(next);
    // If that minute holds a different reminder, the minutes 00 to 59 of the same hour are tried
    // in turn, starting with "202612241400", until one is free or holds the copy. The hour is
    // never left.
    for (int minute = 0; place == Place::Other && minute < 60; ++minute) {
        next = next.left(next.size() - 2) + text::zeroPadded(minute, 2);
        place = placeOf(next);
    }
    if (place == Place::Other) {
        platform_.dialogs.messageBox(head + tr("Unable to copy to Next Year!") + kCrLf +
                                         tr("All similar times occupied") + kCrLf +
                                         tr("Reenter It Manually"),
                                     platform::mb::Style::OkOnly, tr("Recurring Reminder Error"));
        // True although nothing was copied: the user has been told to enter it by hand, and the
        // message shows the description to do it from.
        return true;
    }
    if (place == Place::Free) {
        // The value is written whole, with its flag, so the copy repeats in its turn and a later
        // comparison recognises it as the same reminder.
        if (const platform::WriteResult w = store_.writeValue(next, value); !w) {
            reportUnsaved(w.reason);
            return false;
        }
    }
    // Also reached when the copy was already there, in which case nothing has been written.
    platform_.dialogs.messageBox(head + tr("Copied to Next Year"), platform::mb::Style::OkOnly,
                                 tr("Recurring Reminder"));
    return true;
}

} // namespace reminders
