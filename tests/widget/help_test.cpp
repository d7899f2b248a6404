/*
 * Help is tested from both ends: which file and section F1 asks for, and whether the shipped page
 * has that section. Key and pointer events are sent to the widgets, the form passes a file and
 * section on, and the machine's helpOpened list records the pair. The same section names are then
 * searched for as ids in the page's text, so a renamed heading fails here. The last two tests read
 * the page alone.
 */
#include "features/featureswindow.h"
#include "info/infowindows.h"
#include "monitor.h"
#include "options/optionswindows.h"
#include "reminders/reminderswindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using monitor::Element;

namespace {

// The event is delivered straight to the element, and the real pointer does not move. No Leave
// event follows, so the element counts as pointed at until another is entered.
void pointAt(Element* e) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(e, &enter);
}

// Sent directly to the widget, so neither focus nor an active window is needed.
void pressF1(QWidget* w) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &down);
}

// HELP_PAGE is a path supplied by the build. If the file cannot be opened the result is empty,
// which the tests must catch themselves.
QString helpPage() {
    QFile f(QStringLiteral(HELP_PAGE));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(Help, F1OpensThePageAtTheSectionOfTheElementPointedAt) {
    Monitor m;
    // Two drive slots are filled so that the second drive letter used below is in place.
    m.useSlots({"C", "D"});
    m.form.setHelpFile("/opt/pelmo/pelmo-help.html");
    const QString page = helpPage();
    ASSERT_FALSE(page.isEmpty());
    // The null entry has to come first: it stands for nothing pointed at yet, and that state
    // cannot be regained once an element was entered.
    const std::pair<Element*, const char*> cases[] = {
        {nullptr, "monitor"},
        {m.form.figures[monitor::Time], "time"},
        {m.form.figures[monitor::Date], "date"},
        {m.form.figures[monitor::Mem], "memory"},
        {m.form.figures[monitor::Tasks], "processes"},
        {m.form.graphView, "graph"},
        {m.form.driveLetters[1], "drives"},
        {m.form.driveFree[0], "drives"},
        {m.form.buttons[monitor::OnTopButton], "button-t"},
        {m.form.buttons[monitor::FeaturesButton], "button-m"},
        {m.form.buttons[monitor::SaveButton], "button-s"},
    };
    for (const auto& [element, section] : cases) {
        if (element != nullptr)
            pointAt(element);
        pressF1(&m.form);
        // takeLast() needs a list that is not empty, so the test stops here if F1 opened nothing.
        ASSERT_FALSE(m.machine.system.helpOpened.isEmpty());
        // Taking the entry out empties the list again, so the next round cannot pass on an old
        // entry.
        const auto [file, opened] = m.machine.system.helpOpened.takeLast();
        EXPECT_EQ(file, "/opt/pelmo/pelmo-help.html");
        EXPECT_EQ(opened, section);
        // The browser lands on a real section of the page.
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(section))) << section;
    }
}

TEST(Help, F1InEveryOtherWindowOpensThePageAtThatWindowsSection) {
    Monitor m;
    m.form.setHelpFile("/opt/pelmo/pelmo-help.html");
    options::OptionsWindows options(m.form);
    info::InfoWindows info(m.form);
    monitor::OnDemandWindow<features::FeaturesWindow> features;
    const QString page = helpPage();
    // The order matters: the detail list is opened from the summary that the "information" entry
    // has brought up.
    const struct {
        const char* section;
        std::function<QWidget*()> open;
    } cases[] = {
        {"options", [&]() -> QWidget* { return &options.showOptions(); }},
        {"save-settings", [&]() -> QWidget* { return &options.showSaveSettings(); }},
        {"element-properties",
         [&]() -> QWidget* { return &options.showElementPopup(m.form.figures[monitor::Mem]); }},
        {"features", [&]() -> QWidget* { return &features.open(m.form); }},
        {"information",
         [&]() -> QWidget* {
             info.showInfo();
             return info.summary();
         }},
        {"detail-lists",
         [&]() -> QWidget* {
             info.summary()->openDetail(info::Detail::Desktop);
             return info.summary()->detailList();
         }},
        {"reminders",
         [&]() -> QWidget* {
             m.form.remindWindow().showDueReminders(reminders::RemindersWindow::Asker::User);
             return &m.form.remindWindow();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        // Activation is asynchronous on many platforms, so the key is sent after the window system
        // has confirmed it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Cleared just before the key, so the size of 1 counts this window's request alone.
        m.machine.system.helpOpened.clear();
        QTest::keyClick(window, Qt::Key_F1);
        ASSERT_EQ(m.machine.system.helpOpened.size(), 1);
        EXPECT_EQ(m.machine.system.helpOpened[0].first, "/opt/pelmo/pelmo-help.html");
        EXPECT_EQ(m.machine.system.helpOpened[0].second, c.section);
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(c.section)));
    }
}

TEST(Help, TheOpenFileSectionRunsOnlyWhatStartsAsAProgram) {
    const QString page = helpPage();
    const qsizetype start = page.indexOf(QStringLiteral("id=\"open-file\""));
    ASSERT_GE(start, 0);
    // Cuts from the section's id to the next h2 heading, so the same words elsewhere on the page
    // cannot satisfy the checks.
    const QString section = page.mid(start, page.indexOf(QStringLiteral("<h2"), start) - start);
    // The run bit alone makes no program: FAT drives give it to every file.
    EXPECT_TRUE(section.contains(QStringLiteral("starts as a program")));
    EXPECT_TRUE(section.contains(QStringLiteral("<code>#!</code>")));
    EXPECT_TRUE(section.contains(QStringLiteral("has the permission but is no program")));
}

TEST(Help, EveryLinkOfThePageLeadsToOneOfItsSections) {
    const QString page = helpPage();
    // Matches links inside the page, those starting with #, and captures the name after it.
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const auto& match : link.globalMatch(page)) {
        ++links;
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(match.captured(1))))
            << match.captured(1).toStdString();
    }
    // Without this count a page that is empty or has no such links would pass, as the loop would
    // never run.
    EXPECT_GT(links, 0);
}
