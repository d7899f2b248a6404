/*
 * Opens the real Qt message boxes, input boxes and font dialog, and checks what they show and what
 * they return. A modal box keeps its caller waiting, so a test first queues a zero-delay timer;
 * its callback runs inside the box's own event loop, finds the box through activeModalWidget,
 * notes its contents and closes it. Tests that need a monitor window build it over the fake
 * platform with only the dialogs replaced by the real ones.
 */
#include "fakes/fakeplatform.h"
#include "linux/fontdialog.h"
#include "linux/qtdialogs.h"
#include "monitor/monitorwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// What a real message box showed before the test pressed one of its buttons.
struct SeenBox {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QMessageBox::StandardButton> buttons; // sorted: the box orders them by role
    // Stays NoButton when the box names no default, so a missing default differs from a wrong one.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Runs show(), which opens a box; once it is up, notes what it shows and presses `press`.
SeenBox pressOnBox(const std::function<void()>& show, QMessageBox::StandardButton press) {
    SeenBox seen;
    // This has to be queued before show(), which does not return until the box is closed. The
    // callback can write to `seen` by reference because show() is still running when it fires.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no message box is up";
            return;
        }
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seen.buttons.push_back(box->standardButton(b));
        // Sorting by enum value makes the list independent of the button order that the desktop
        // style picks. Expected lists must therefore be in ascending enum order as well.
        std::sort(seen.buttons.begin(), seen.buttons.end());
        if (box->defaultButton() != nullptr)
            seen.defaultButton = box->standardButton(box->defaultButton());
        QAbstractButton* target = box->button(press);
        if (target == nullptr) {
            ADD_FAILURE() << "the box has no such button";
            // Without this the box would stay open and show() would never return, so the test
            // would hang instead of failing.
            box->reject();
            return;
        }
        target->click();
    });
    show();
    return seen;
}

} // namespace

TEST(QtDialogs, TheRunningProcessesMessageOffersOnlyOk) {
    fakes::FakePlatform m;
    platform::QtDialogs dialogs;
    // The members are filled by position, so this list has to follow the order in which Platform
    // declares them. Everything but `dialogs` comes from the fake.
    const platform::Platform p{m.store,  m.clock,     m.system, dialogs,     m.display,
                               m.drives, m.counters,  m.memory, m.processes, m.session,
                               m.dialUp, m.autostart, m.machine};
    monitor::MonitorWindow form(p, monitor::Variant::tower());
    const SeenBox seen = pressOnBox([&] { form.showRunningProcesses(); }, QMessageBox::Ok);
    EXPECT_EQ(seen.title, " 2 Running Processes");
    EXPECT_EQ(seen.buttons, std::vector{QMessageBox::Ok});
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

TEST(QtDialogs, BoxesShowTheirButtonsIconAndDefaultAndReturnThePressedOne) {
    using platform::mb::Answer;
    using platform::mb::Style;
    using B = QMessageBox;
    // Each row gives a style, what the box must show for it, the button to press and the answer
    // expected back. `buttons` is in ascending enum order to match the sorted SeenBox: Yes is
    // 0x4000, No 0x10000 and Cancel 0x400000. A style without an explicit default expects the
    // first button, and DefaultButton2 moves the default to No.
    const struct {
        Style style;
        std::vector<B::StandardButton> buttons;
        B::StandardButton defaultButton;
        B::Icon icon;
        B::StandardButton press;
        Answer answer;
    } cases[] = {
        {Style::OkOnly, {B::Ok}, B::Ok, B::NoIcon, B::Ok, Answer::Ok},
        {Style::YesNo | Style::Critical | Style::DefaultButton2,
         {B::Yes, B::No},
         B::No,
         B::Critical,
         B::Yes,
         Answer::Yes},
        {Style::OkOnly | Style::Question, {B::Ok}, B::Ok, B::Question, B::Ok, Answer::Ok},
        {Style::YesNoCancel,
         {B::Yes, B::No, B::Cancel},
         B::Yes,
         B::NoIcon,
         B::Cancel,
         Answer::Cancel},
    };
    platform::QtDialogs dialogs;
    for (const auto& c : cases) {
        // Names the style in a failure message, as all rows share the same checks.
        SCOPED_TRACE(static_cast<int>(c.style));
        // Set by the callback passed to pressOnBox once messageBox returns, so it is ready to
        // compare when pressOnBox is done.
        Answer answer{};
        const SeenBox seen = pressOnBox(
            [&] { answer = dialogs.messageBox(QStringLiteral("text"), c.style, "title"); },
            c.press);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(QtDialogs, ABoxIsWideEnoughForItsTitleAndTheFramesButtons) {
    // Here the title may need more room than the text: the last box has a single letter under a
    // 16-character title, so a width taken from the text alone would be too small.
    const std::pair<const char*, const char*> boxes[] = {
        {"Too Many Drives Selected",
         "This Version Can Monitor 10 Drives\n\rPlease Select 10 or Less"},
        {"Recurring Reminder", "Copied to Next Year"},
        {"Nothing Selected", "x"},
    };
    for (const auto& [title, text] : boxes) {
        SCOPED_TRACE(title);
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The title is measured in bold at the box's own font size, and one line height is
            // allowed for each button. With lines of 15 pixels, a title of 160 pixels needs 160 +
            // 45 = 205.
            QFont bold = box->font();
            bold.setBold(true);
            const QFontMetrics m(bold);
            // The title as a window manager writes it, beside at least three buttons.
            needed = m.horizontalAdvance(box->windowTitle()) + 3 * m.lineSpacing();
            // The width is read while the box is still up, after it has been laid out.
            width = box->width();
            box->accept();
        });
        platform::QtDialogs dialogs;
        dialogs.messageBox(QLatin1String(text), platform::mb::Style::OkOnly, QLatin1String(title));
        EXPECT_GE(width, needed);
    }
}

TEST(QtDialogs, SetTimeAndDatePromptsStartEveryLineAtTheMargin) {
    fakes::FakePlatform m;
    platform::QtDialogs dialogs;
    const platform::Platform p{m.store,  m.clock,     m.system, dialogs,     m.display,
                               m.drives, m.counters,  m.memory, m.processes, m.session,
                               m.dialUp, m.autostart, m.machine};
    monitor::MonitorWindow form(p, monitor::Variant::tower());
    // The form writes its line breaks as "\n\r", but the labels must hold a plain "\n"; a carriage
    // return left in the text would spoil the start of the next line. The spaces before OR are
    // part of the prompt and must survive.
    const struct {
        std::function<void()> open;
        QString title;
        QString lines;
    } cases[] = {
        {[&] { form.setTimeDialog(); }, "Set Time",
         "Enter new time in format:\n12 hour clock:\nhh:mm:ss am/pm\nhh:mm am/pm\n         OR\n"
         "24 hour clock:\nhh:mm:ss\nhh:mm "},
        {[&] { form.setDateDialog(); }, "Set Date", "Enter new date in format:\nmm/dd/yy "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QString title;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                ADD_FAILURE() << "no input box is up";
                return;
            }
            title = box->windowTitle();
            // Joins the text of every label in the box, so a stray additional label would fail the
            // comparison too.
            for (const QLabel* label : box->findChildren<QLabel*>())
                shown += label->text();
            // Closes the box as a cancel, which lets open() return without a time or date being
            // set.
            box->reject();
        });
        c.open();
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(shown, c.lines);
    }
    EXPECT_TRUE(m.session.times.empty()); // cancelled: the clock is left alone
}

TEST(FontDialog, OffersTheEffectsWithTheTextColourOnlyWhenAsked) {
    platform::FontRequest request;
    request.font = QFont("DejaVu Sans", 10);
    request.font.setUnderline(true);
    request.colour = palette::DarkBlue;

    // Without the effects the group is hidden and there is no colour box. The underline in the
    // requested font is dropped from the choice, while the colour comes back as it was given.
    request.effects = false;
    platform::FontDialog plain(request);
    // A child widget counts as visible only once its window is shown, so the visibility checks
    // need this call.
    plain.show();
    ASSERT_NE(plain.effectsBox(), nullptr);
    EXPECT_FALSE(plain.effectsBox()->isVisible());
    EXPECT_EQ(plain.colourBox(), nullptr);
    EXPECT_FALSE(plain.choice().font.underline());
    EXPECT_EQ(plain.choice().colour, palette::DarkBlue);

    request.effects = true;
    platform::FontDialog full(request);
    full.show();
    EXPECT_TRUE(full.effectsBox()->isVisible());
    ASSERT_NE(full.colourBox(), nullptr);
    EXPECT_TRUE(full.colourBox()->isVisible());
    EXPECT_EQ(full.colourBox()->currentText(), "Navy");
    EXPECT_TRUE(full.choice().font.underline());
    // The user picks red and strikeout.
    full.colourBox()->setCurrentIndex(full.colourBox()->findText("Red"));
    for (QCheckBox* box : full.effectsBox()->findChildren<QCheckBox*>()) {
        // The label may carry an '&' for its shortcut key. text() returns a copy, so removing it
        // here leaves the check box itself unchanged.
        if (box->text().remove('&') == "Strikeout")
            box->click();
    }
    EXPECT_EQ(full.choice().colour, palette::Red);
    EXPECT_TRUE(full.choice().font.strikeOut());

    // This colour matches no named entry, so the box shows "Custom" and the choice must return the
    // exact value, not the nearest named one.
    request.colour = 0x123456;
    platform::FontDialog custom(request);
    EXPECT_EQ(custom.colourBox()->currentText(), "Custom");
    EXPECT_EQ(custom.choice().colour, 0x123456u);
}

TEST(FontDialog, TheSampleShowsWithOrWithoutTheEffects) {
    platform::FontRequest request;
    request.font = QFont("DejaVu Sans", 10);
    for (bool effects : {false, true}) {
        SCOPED_TRACE(effects);
        request.effects = effects;
        platform::FontDialog dialog(request);
        dialog.show();
        // Lets the pending show and layout events run, so that the heights and the picture below
        // are those of the finished dialog.
        QApplication::processEvents();
        const auto edits = dialog.findChildren<QLineEdit*>();
        // The sample is picked out as the line edit that sits directly in a group box, since the
        // dialog has other line edits as well.
        const auto sample = std::find_if(edits.begin(), edits.end(), [](const QLineEdit* e) {
            return qobject_cast<QGroupBox*>(e->parentWidget()) != nullptr;
        });
        ASSERT_NE(sample, edits.end());
        // A sample squeezed below one line of its own font would cut off its text.
        ASSERT_GE((*sample)->height(), (*sample)->fontMetrics().height());
        // Its text is drawn in the dialog's picture.
        const QImage shot = dialog.grab().toImage();
        // The picture covers the whole dialog, so the sample's corner is mapped to dialog
        // coordinates first.
        const QRect where((*sample)->mapTo(&dialog, QPoint(0, 0)), (*sample)->size());
        // Counts the dark pixels, those with a grey value below 96, within the sample. The loops
        // use <= because bottom() and right() of a QRect are the last row and column inside it.
        // More than 20 are required, so a few stray dark pixels do not pass as text.
        int ink = 0;
        for (int y = where.top(); y <= where.bottom(); ++y) {
            for (int x = where.left(); x <= where.right(); ++x)
                ink += qGray(shot.pixel(x, y)) < 96 ? 1 : 0;
        }
        EXPECT_GT(ink, 20);
    }
}

TEST(FontDialog, ASizeOutsideTheRangeIsRefusedAndTheDialogStays) {
    platform::FontRequest request;
    request.font = QFont("DejaVu Sans", 10);
    platform::FontDialog dialog(request);
    // open() returns at once, unlike exec(), so the test can change the font and call accept()
    // itself.
    dialog.open();
    // One size above the range and one below it; both must give the same message.
    for (const double size : {40.0, 1.0}) {
        QFont f = dialog.currentFont();
        f.setPointSizeF(size);
        dialog.setCurrentFont(f);
        QString said;
        // Refusing the size opens a message box from within accept(), so the callback that closes
        // it has to be queued first.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                ADD_FAILURE() << "no message box is up";
                return;
            }
            said = box->text();
            box->accept();
        });
        dialog.accept();
        EXPECT_EQ(said, "Size must be between 2 and 18 points.") << size;
        EXPECT_TRUE(dialog.isVisible()) << size;
    }
    QFont f = dialog.currentFont();
    // 18 is the upper limit itself and is still accepted, so the range includes its end.
    f.setPointSizeF(18);
    dialog.setCurrentFont(f);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
