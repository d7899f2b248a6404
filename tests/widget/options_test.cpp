#include "monitor.h"
#include "options/optionswindows.h"
#include "reminders/formremind.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using options::Form3;

namespace {

QStringList items(const QListWidget* list, bool selectedOnly = false) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        if (!selectedOnly || list->item(i)->isSelected())
            out << list->item(i)->text();
    }
    return out;
}

void select(QListWidget* list, const QStringList& letters) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(letters.contains(list->item(i)->text()));
}

QStringList slotLetters(const Monitor& m) {
    QStringList out;
    for (int i = 0; i < m.form.usedSlots(); ++i)
        out << m.form.Command3[static_cast<std::size_t>(i)]->caption();
    return out;
}

// A machine with fixed C, D, E, a stick, a disc, and a connected and a gone network drive.
void driveMap(Monitor& m) {
    using T = platform::DriveType;
    auto& d = m.machine.drives;
    d.list = {"c: [/]",         "d: [/home]",      "e: [/data]",    "f: [/media/stick]",
              "g: [/media/cd]", "n: [/net/share]", "o: [/net/gone]"};
    d.drives['C'] = {};
    d.drives['D'] = {};
    d.drives['E'] = {};
    d.drives['F'].type = T::Removable;
    d.drives['G'].type = T::CdRom;
    d.drives['N'].network = true;
    d.drives['O'].network = true;
    d.drives['O'].connected = false;
}

} // namespace

TEST(Options, OpensOnTheLiveState) {
    Monitor m;
    m.form.setUpdateInterval(30000);
    m.form.setMemMode(2);
    m.form.setOnTop(true);
    m.form.setRemindInterval(15);
    m.form.setGraphSource(monitor::GraphSource::FreeResources);
    m.form.setClock24(true);
    EXPECT_TRUE(m.machine.store.write("Pelmo", "Options", "ShortCut", "PelmoBar"));
    options::OptionsWindows windows(m.form);
    Form3& w = windows.showOptions();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Options");
    EXPECT_EQ(w.page(), Form3::Drives);
    EXPECT_TRUE(w.Option3d1[9]->isChecked()) << "30 seconds";
    EXPECT_TRUE(w.Option1[1]->isChecked());
    EXPECT_TRUE(w.Option2[0]->isChecked());
    EXPECT_TRUE(w.Option7[3]->isChecked());
    EXPECT_TRUE(w.option3d2[Form3::GraphFsr]->isChecked());
    EXPECT_TRUE(w.Option4[1]->isChecked());
    EXPECT_TRUE(w.Option6[Form3::StartPelmoBar]->isChecked());
    EXPECT_TRUE(w.Check3d1->isChecked()); // network drives off until the user allows them
}

TEST(Options, EveryFrameTitleAndChoiceIsWhollyOnItsPage) {
    for (const bool bar : {false, true}) {
        Monitor m(bar ? monitor::Variant::bar() : monitor::Variant::tower());
        options::OptionsWindows windows(m.form);
        Form3& w = windows.showOptions();
        for (QGroupBox* page : w.Frame1) {
            for (const QGroupBox* f : page->findChildren<QGroupBox*>()) {
                EXPECT_GE(f->x(), 0) << f->title().toStdString() << (bar ? " (bar)" : "");
                EXPECT_LE(f->geometry().right(), page->width()) << f->title().toStdString();
            }
        }
        // In the tower the memory choices still line up with the update choices above them.
        if (!bar) {
            EXPECT_EQ(w.Option1[0]->mapTo(&w, QPoint()).x(),
                      w.Option3d1[0]->mapTo(&w, QPoint()).x());
        }
    }
}

TEST(Options, EachChangeAppliesNowAndSaysSo) {
    struct Case {
        const char* caption;
        std::function<void(Form3&)> choose;
        std::function<bool(const Monitor&)> applied;
    };
    const Case cases[] = {
        {"Update Time Changed", [](Form3& w) { w.Option3d1[9]->click(); },
         [](const Monitor& m) {
             return m.form.Timer1.interval() == 30000 &&
                    m.form.lit[monitor::IntervalButton]->caption() == "H";
         }},
        {"Memory Display Changed Changed", [](Form3& w) { w.Option1[2]->click(); },
         [](const Monitor& m) { return m.form.memMode() == 3; }},
        {"On Top Status Changed", [](Form3& w) { w.Option2[0]->click(); },
         [](const Monitor& m) {
             return m.form.isOnTop() && m.form.lit[monitor::OnTopButton]->foreColor() == 0;
         }},
        {"Warn Status Changed", [](Form3& w) { w.option3d2[Form3::WarnNo]->click(); },
         [](const Monitor& m) { return !m.form.warnExit(); }},
        {"Graph Display Changed", [](Form3& w) { w.option3d2[Form3::GraphFsr]->click(); },
         [](const Monitor& m) {
             return m.form.graph().source() == monitor::GraphSource::FreeResources &&
                    m.form.panel3d3->caption() == "FSR";
         }},
        {"Reminder Interval Changed", [](Form3& w) { w.Option7[5]->click(); },
         [](const Monitor& m) { return m.form.remindInterval() == 60; }},
    };
    const auto change = [](Form3& w, const char* caption) -> QPushButton* {
        const QString c = caption;
        if (c.startsWith("Update"))
            return w.Command3d6;
        if (c.startsWith("Memory"))
            return w.Command4;
        if (c.startsWith("On Top"))
            return w.Command5;
        if (c.startsWith("Warn"))
            return w.command3d7;
        if (c.startsWith("Graph"))
            return w.Command3d2;
        return w.Command13;
    };
    for (const Case& c : cases) {
        Monitor m;
        m.form.setUpdateInterval(5000);
        m.form.setMemMode(1);
        m.form.setWarnExit(true);
        m.form.setGraphSource(monitor::GraphSource::Cpu);
        options::OptionsWindows windows(m.form);
        Form3& w = windows.showOptions();
        c.choose(w);
        EXPECT_FALSE(c.applied(m)) << c.caption << ": not before Change";
        change(w, c.caption)->click();
        EXPECT_TRUE(c.applied(m)) << c.caption;
        EXPECT_EQ(w.windowTitle(), c.caption);
    }
}

TEST(Options, TimeAndDateFormatsChangeWithoutACaption) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    Form3& w = windows.showOptions();
    w.Option4[1]->click();
    w.Command7->click();
    w.Option5[1]->click();
    w.Command8->click();
    EXPECT_TRUE(m.form.flags().clock24());
    EXPECT_TRUE(m.form.flags().dayFirst());
    EXPECT_EQ(w.windowTitle(), "Options");
}

TEST(Options, DisablingRemindersClosesTheRemindersWindow) {
    Monitor m;
    m.form.setRemindInterval(5);
    m.form.remindWindow().show();
    options::OptionsWindows windows(m.form);
    Form3& w = windows.showOptions();
    w.Option7[0]->click();
    w.Command13->click();
    EXPECT_EQ(m.form.remindInterval(), 0);
    EXPECT_FALSE(m.form.hasRemindWindow());
}

TEST(Options, DriveListsComeFromTheDriveMap) {
    Monitor m;
    driveMap(m);
    m.useSlots({"C", "E"});
    options::OptionsWindows windows(m.form);
    Form3& w = windows.showOptions();
    EXPECT_EQ(items(w.List3), (QStringList{"C", "D", "E"}));
    EXPECT_EQ(items(w.List3, true), (QStringList{"C", "E"}));
    EXPECT_EQ(items(w.List2), (QStringList{"N"}));
    EXPECT_FALSE(w.List2->isHidden());
}

TEST(Options, DrivesChangeFillsTheSlotsAndStoresTheNetBox) {
    Monitor m;
    driveMap(m);
    m.useSlots({"C"});
    options::OptionsWindows windows(m.form);
    Form3& w = windows.showOptions();
    w.Check3d1->click(); // allow network drives
    select(w.List3, {"C", "D"});
    select(w.List2, {"N"});
    m.machine.drives.drives.remove('D'); // unmounted meanwhile
    w.Command3d3->click();
    EXPECT_EQ(slotLetters(m), (QStringList{"C", "N"}));
    EXPECT_TRUE(m.form.Command3[1]->fontUnderline());
    EXPECT_TRUE(m.form.Command2[1]->isVisibleTo(&m.form));
    EXPECT_FALSE(m.form.Command2[2]->isVisibleTo(&m.form));
    EXPECT_EQ(w.windowTitle(), "Drives To Monitor Changed");
    EXPECT_EQ(m.machine.store.read("PELMO", "Net", "Enabled", ""), "1");
}

TEST(Options, DrivesChangeRefusals) {
    struct Case {
        bool hideButtons;
        int drives;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {true, 1, "Pelmo",
         "Can Not Change Drives While Main Buttons Are Hidden\n\r\n\rUnHide The Buttons "
         "First\n\r(Right Click FSR Graph)"},
        {false, 11, "Too Many Drives Selected",
         "This Version Can Monitor 10 Drives\n\rPlease Select 10 or Less"},
    };
    for (const Case& c : cases) {
        Monitor m;
        for (int i = 0; i < 12; ++i) {
            const QChar letter('C' + i);
            m.machine.drives.list << QString(letter).toLower() + ": [/x]";
            m.machine.drives.drives[letter] = {};
        }
        m.useSlots({"C", "D"});
        if (c.hideButtons)
            m.form.hibut();
        options::OptionsWindows windows(m.form);
        Form3& w = windows.showOptions();
        w.List3->clearSelection();
        for (int i = 0; i < c.drives; ++i)
            w.List3->item(i)->setSelected(true);
        w.Command3d3->click();
        ASSERT_EQ(m.machine.dialogs.shown.size(), 1U) << c.title;
        EXPECT_EQ(m.machine.dialogs.shown[0].title, c.title);
        EXPECT_EQ(m.machine.dialogs.shown[0].text, c.text);
        EXPECT_EQ(slotLetters(m), (QStringList{"C", "D"}));
        EXPECT_EQ(w.windowTitle(), "Options");
    }
}

TEST(Options, StartUpChoiceReplacesTheOtherEntryAndNoneRemovesBoth) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    Form3& w = windows.showOptions();
    auto& entries = m.machine.autostart.entries;
    w.Option6[Form3::StartPelmo]->click();
    w.Command9->click();
    EXPECT_EQ(entries.value("Pelmo"), "/opt/pelmo/pelmo");
    w.Option6[Form3::StartPelmoBar]->click();
    w.Command9->click();
    EXPECT_EQ(entries.keys(), QStringList{"PelmoBar"});
    EXPECT_EQ(entries.value("PelmoBar"), "/opt/pelmo/pelmobar");
    EXPECT_EQ(m.machine.store.read("Pelmo", "Options", "ShortCut", ""), "PelmoBar");
    EXPECT_EQ(m.machine.store.read("PelmoBar", "Options", "ShortCut", ""), "PelmoBar");
    w.Option6[Form3::StartNone]->click();
    w.Command9->click();
    EXPECT_TRUE(entries.isEmpty());
    EXPECT_EQ(m.machine.store.read("PelmoBar", "Options", "ShortCut", "x"), "");
}

TEST(Options, AnUnwritableAutostartFolderSaysSoAndChangesNothing) {
    Monitor m;
    m.machine.autostart.entries["PelmoBar"] = "/opt/pelmo/pelmobar";
    EXPECT_TRUE(m.machine.store.write("Pelmo", "Options", "ShortCut", "PelmoBar"));
    m.machine.autostart.writable = false;
    options::OptionsWindows windows(m.form);
    Form3& w = windows.showOptions();
    w.Option6[Form3::StartPelmo]->click();
    w.Command9->click();
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1U);
    EXPECT_TRUE(m.machine.dialogs.shown[0].text.startsWith("Unable to Change the StartUp"));
    EXPECT_EQ(m.machine.autostart.entries.keys(), QStringList{"PelmoBar"});
    EXPECT_EQ(m.machine.store.read("Pelmo", "Options", "ShortCut", ""), "PelmoBar");
}

TEST(Options, ResetsDeleteTheirSectionsAndShowTheDefaultsNow) {
    Monitor m;
    m.useSlots({"C", "D"});
    EXPECT_TRUE(m.machine.store.write("PELMO", "Fonts", " 0N", "Courier"));
    EXPECT_TRUE(m.machine.store.write("PELMO", "Colors2", "Time", "255"));
    EXPECT_TRUE(m.machine.store.write("PELMO", "Error", "Show", "No"));
    m.form.it[monitor::Date]->setFontSize(14);
    m.form.it[monitor::Time]->setBackColor(palette::Red);
    m.form.Command3[1]->setBackColor(palette::Yellow);
    m.machine.dialogs.answers = {platform::mb::Answer::Yes};
    options::OptionsWindows windows(m.form);
    Form3& w = windows.showOptions();
    w.Command2->click();
    EXPECT_EQ(w.windowTitle(), "Fonts Were Reset");
    EXPECT_EQ(m.form.it[monitor::Date]->fontSize(), 8);
    EXPECT_EQ(m.form.it[monitor::Time]->fontSize(), 10);
    EXPECT_TRUE(m.machine.store.listSection("PELMO", "Fonts").isEmpty());
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1U);
    EXPECT_EQ(m.machine.dialogs.shown[0].title, "Font Error Messages Enabled?");
    EXPECT_EQ(m.machine.store.read("PELMO", "Error", "Show", ""), "Yes");
    w.Command3->click();
    EXPECT_EQ(w.windowTitle(), "Colors Were Reset");
    EXPECT_EQ(m.form.it[monitor::Time]->backColor(), palette::LightGrey);
    EXPECT_EQ(m.form.Command3[1]->backColor(), palette::LightGrey);
    EXPECT_TRUE(m.machine.store.listSection("PELMO", "Colors2").isEmpty());
}

TEST(Options, SaveOpensSaveSettingsAndCloses) {
    Monitor m;
    options::OptionsWindows windows(m.form);
    windows.showOptions().Command1[Form3::SaveButton]->click();
    EXPECT_FALSE(shown(windows.optionsWindow()));
    ASSERT_TRUE(windows.saveSettingsWindow());
    EXPECT_TRUE(windows.saveSettingsWindow()->isVisible());
}

TEST(Options, TheBarAdjustsItsHeight) {
    Monitor m(monitor::Variant::bar());
    options::OptionsWindows windows(m.form);
    Form3& w = windows.showOptions();
    const int before = m.form.twips().height;
    w.Option3[0]->click();
    w.Command6->click();
    EXPECT_GT(m.form.twips().height, before);
    EXPECT_EQ(w.windowTitle(), "Bar Height Changed");
}
