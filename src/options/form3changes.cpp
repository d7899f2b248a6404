// The Options window's opening state and its "Change" buttons.
#include "options/form3.h"

#include "monitor/variant.h"
#include "options/twips.h"
#include "platform/settingsstore.h"
#include "settings/schema.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace options {

using monitor::GraphSource;
using platform::mb::Style;

namespace {

const QLatin1String kLfCr("\n\r");

// Gives the first checked button, or nothing when none is checked. Callers differ in what they
// make of nothing, so check each one before changing this.
template <std::size_t N>
std::optional<std::size_t> checkedIndex(const std::array<QRadioButton*, N>& group) {
    for (std::size_t i = 0; i < N; ++i) {
        if (group[i]->isChecked())
            return i;
    }
    return std::nullopt;
}

// Checks the button at the position where value stands in values. An otherwise of N or more means
// that an unlisted value checks no button. T is deduced from both the table and the value, so the
// two types must match exactly.
template <std::size_t N, typename T>
void checkWhere(const std::array<QRadioButton*, N>& group, const std::array<T, N>& values, T value,
                std::size_t otherwise) {
    const auto* it = std::find(values.begin(), values.end(), value);
    const std::size_t i =
        it == values.end() ? otherwise : static_cast<std::size_t>(it - values.begin());
    if (i < N)
        group[i]->setChecked(true);
}

QString root(const QString& letter) {
    return letter + QStringLiteral(":\\");
}

} // namespace

QString Form3::programStoreName() const {
    return f_.variant().app;
}

// Fills the controls from the live monitor and the store. The radio groups are index-coded, so the
// order of the buttons in each array is part of the meaning.
void Form3::load() {
    Option4[f_.flags().clock24() ? 1 : 0]->setChecked(true);
    Option5[f_.flags().dayFirst() ? 1 : 0]->setChecked(true);
    showPage(Drives);
    const settings::SettingDef& net = settings::def(settings::Key::NetEnabled);
    const QString enabled = f_.readSetting(QLatin1String(net.section), QLatin1String(net.key),
                                           QLatin1String(net.towerDefault));
    // Three stored states matter: "2" takes the box away altogether, "0" ticks it, and anything
    // else leaves it shown and unticked.
    if (enabled == QLatin1String("2")) {
        Check3d1->hide();
        Check3d1->setEnabled(false);
    } else if (enabled == QLatin1String("0")) {
        Check3d1->setChecked(true);
        // setChecked does not emit clicked, so the handler is called by hand to disable the
        // network list.
        netBoxClicked();
    }
    centre(*this, f_.platform().display.screenSize());
    // While the stopwatch runs the timer ticks every second; the user's interval is kept aside.
    const int seconds = f_.stopwatch().running()
                            ? static_cast<int>(f_.stopwatch().intervalSeconds())
                            : f_.Timer1.interval() / 1000;
    // Passing the group's size as the fallback leaves every button unchecked for an interval that
    // is not in the table, rather than showing a wrong one.
    checkWhere(Option3d1, kUpdateSeconds, seconds, Option3d1.size());
    // This array holds two separate questions: indices 0 and 1 are the exit warning, 2 to 4 the
    // graph source. One button of each is checked, so checkedIndex over the whole array would find
    // only the first.
    option3d2[f_.warnExit() ? WarnYes : WarnNo]->setChecked(true);
    Check1->setChecked(f_.trayDial());
    const GraphSource g = f_.graph().source();
    option3d2[g == GraphSource::FreeResources ? GraphFsr
              : g == GraphSource::DialUp      ? GraphDialUp
                                              : GraphCpu]
        ->setChecked(true);
    // Below version 98 the dial-up choices are disabled, and the box is cleared as well so that
    // changeGraph passes false for it.
    if (f_.winVersion() < 98) {
        option3d2[GraphDialUp]->setEnabled(false);
        Check1->setEnabled(false);
        Check1->setChecked(false);
    }
    // Unlike the update interval, an unlisted reminder interval falls back to the first button.
    checkWhere(Option7, kRemindMinutes, f_.remindInterval(), 0);
    const settings::SettingDef& sc = settings::def(settings::Key::ShortCut);
    // The entry is read from the shared store, one of the two that changeStartUp writes. A missing
    // or unknown name selects StartNone.
    const QString shortcut = f_.platform().store.read(
        platform::kSharedStore, QLatin1String(sc.section), QLatin1String(sc.key), QString());
    Option6[shortcut == monitor::Variant::tower().programName ? StartPelmo
            : shortcut == monitor::Variant::bar().programName ? StartPelmoBar
                                                              : StartNone]
        ->setChecked(true);
    // Modes count from 1 and buttons from 0, so mode 3 checks button 2. The range test keeps other
    // modes from indexing outside the array.
    if (f_.memMode() >= 1 && f_.memMode() <= 4)
        Option1[static_cast<std::size_t>(f_.memMode() - 1)]->setChecked(true);
    Option2[f_.isOnTop() ? 0 : 1]->setChecked(true);
    loadDriveLists();
}

// Sorts the drives into the local and network lists and selects those being monitored. Items are
// appended without clearing the lists, so a second call would enter each drive twice.
void Form3::loadDriveLists() {
    f_.readDriveList();
    platform::Drives& drives = f_.platform().drives;
    QStringList used;
    for (int i = 0; i < f_.usedSlots(); ++i)
        used << f_.drives()[i].letter.toUpper();
    // The first character of an entry is taken as the drive letter. Both sides are in upper case,
    // so "c" in a slot still matches "C" here.
    for (const QString& entry : f_.driveList()) {
        const QString letter = entry.left(1).toUpper();
        QListWidget* list = nullptr;
        switch (drives.driveType(root(letter))) {
        case platform::DriveType::Remote:
            // A network drive that is not connected ends up in neither list, like the drive types
            // that reach the default case.
            if (drives.networkConnected(root(letter)))
                list = List2;
            break;
        case platform::DriveType::Fixed:
        case platform::DriveType::RamDisk:
            list = List3;
            break;
        default:
            break;
        }
        if (list == nullptr)
            continue;
        // Giving the list as parent inserts the item and hands over ownership. This has to come
        // before setSelected, because the selection is kept by the list and not by the item.
        auto* item = new QListWidgetItem(letter, list);
        item->setSelected(used.contains(letter));
        list->show();
    }
}

// Ticking the box disables the network list and drops its selection; unticking enables the list
// again but does not bring the selection back.
void Form3::netBoxClicked() {
    List2->setEnabled(!Check3d1->isChecked());
    if (Check3d1->isChecked())
        List2->clearSelection();
}

// Returns true when the change must not go on, after telling the user why. Hidden buttons are
// tested first, so at most one message appears. The limit itself is allowed: with four slots, four
// drives pass and five are refused.
bool Form3::refuseDriveChange(int selected) {
    platform::Dialogs& d = f_.platform().dialogs;
    if (f_.flags().buttonsHidden()) {
        d.messageBox(QLatin1String("Can Not Change Drives While Main Buttons Are Hidden") + kLfCr +
                         kLfCr + QLatin1String("UnHide The Buttons First") + kLfCr +
                         QLatin1String("(Right Click FSR Graph)"),
                     Style::OkOnly, f_.variant().programName);
        return true;
    }
    const int limit = f_.variant().slotCount;
    if (selected > limit) {
        d.messageBox(QStringLiteral("This Version Can Monitor %1 Drives").arg(limit) + kLfCr +
                         QStringLiteral("Please Select %1 or Less").arg(limit),
                     Style::OkOnly, QStringLiteral("Too Many Drives Selected"));
        return true;
    }
    return false;
}

void Form3::changeDrives() {
    const QList<QListWidgetItem*> local = List3->selectedItems();
    // isHidden() is true only after an explicit hide(). isVisible() would not serve here, as it is
    // also false while a parent is not showing.
    const bool useNetwork = Check3d1->isHidden() || !Check3d1->isChecked();
    const QList<QListWidgetItem*> network =
        useNetwork ? List2->selectedItems() : QList<QListWidgetItem*>{};
    if (refuseDriveChange(static_cast<int>(local.size() + List2->selectedItems().size())))
        return;
    setWindowTitle(QStringLiteral("Drives To Monitor Changed"));
    platform::Drives& drives = f_.platform().drives;
    std::vector<monitor::DriveSlot> list;
    const auto add = [&](const QList<QListWidgetItem*>& items, bool isNetwork) {
        for (const QListWidgetItem* item : items) {
            // A drive unmounted since the list was made is left out.
            if (drives.driveType(root(item->text())) != platform::DriveType::NoRoot)
                list.push_back({item->text(), isNetwork});
        }
    };
    // Local drives go in before network ones, so they come first in the list handed to the
    // monitor.
    add(local, false);
    add(network, true);
    f_.setDrives(std::move(list));
    // With the box hidden nothing is written, so a stored "2" survives. Otherwise the value is the
    // reverse of the tick: ticked stores "0", unticked "1".
    if (!Check3d1->isHidden()) {
        const settings::SettingDef& net = settings::def(settings::Key::NetEnabled);
        (void)f_.platform().store.write(
            programStoreName(), QLatin1String(net.section), QLatin1String(net.key),
            Check3d1->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    }
    // usedSlots() is read after setDrives so that the window is sized for the new list; only then
    // can its position be corrected.
    f_.sizeForDrives(f_.usedSlots());
    f_.keepOnScreen(true);
}

void Form3::changeUpdateSeconds() {
    const auto i = checkedIndex(Option3d1);
    // The table is in seconds and the timer in milliseconds, so an entry of 5 would be passed as
    // 5000. With no button checked the timer's own interval is handed back.
    f_.setUpdateInterval(i ? kUpdateSeconds[*i] * 1000 : f_.Timer1.interval());
    setWindowTitle(QStringLiteral("Update Time Changed"));
}

// The reverse of the mapping in load(): button 2 sets mode 3. With none checked the mode stays.
void Form3::changeMemoryFigure() {
    if (const auto i = checkedIndex(Option1))
        f_.setMemMode(static_cast<std::int16_t>(*i + 1));
    setWindowTitle(QStringLiteral("Memory Display Changed Changed"));
}

void Form3::changeOnTop() {
    // Only the second button is asked, so having neither checked counts as on top.
    f_.setOnTop(!Option2[1]->isChecked());
    setWindowTitle(QStringLiteral("On Top Status Changed"));
}

void Form3::changeBarHeight() {
    const auto i = checkedIndex(Option3);
    // The button's text itself is the height passed on. The title changes only when
    // adjustBarHeight reports success.
    if (i && f_.adjustBarHeight(Option3[*i]->text()))
        setWindowTitle(QStringLiteral("Bar Height Changed"));
}

void Form3::changeStartUp() {
    // The order matches StartPelmo and StartPelmoBar. StartNone is index 2, past the end, and so
    // gives an empty name, as does no choice at all.
    const std::array<QString, 2> programs{monitor::Variant::tower().programName,
                                          monitor::Variant::bar().programName};
    const auto i = checkedIndex(Option6);
    const QString chosen = i && *i < programs.size() ? programs[*i] : QString();
    platform::Autostart& autostart = f_.platform().autostart;
    // The new entry first: when the folder cannot be written, nothing else changes.
    bool done = chosen.isEmpty() || autostart.add(chosen, f_.platform().system.programFolder() +
                                                              QLatin1Char('/') + chosen.toLower());
    // Removes every entry but the chosen one; for an empty choice that means both. After the first
    // failure done stays false and no further entry is removed.
    for (const QString& p : programs) {
        if (done && p != chosen)
            done = autostart.remove(p);
    }
    if (!done) {
        f_.platform().dialogs.messageBox(
            QStringLiteral("Unable to Change the StartUp Setting") + QLatin1String("\r\n") +
                QStringLiteral("The Autostart Folder Can Not Be Written"),
            Style::OkOnly | Style::Critical, f_.variant().programName);
        return;
    }
    const settings::SettingDef& sc = settings::def(settings::Key::ShortCut);
    // Written only after the autostart entries were changed, so a failure above leaves the stored
    // choice as it was.
    for (const QString& app : {monitor::Variant::bar().app, platform::kSharedStore})
        (void)f_.platform().store.write(app, QLatin1String(sc.section), QLatin1String(sc.key),
                                        chosen);
}

void Form3::changeWarnExit() {
    f_.setWarnExit(option3d2[WarnYes]->isChecked());
    setWindowTitle(QStringLiteral("Warn Status Changed"));
}

void Form3::changeGraph() {
    setWindowTitle(QStringLiteral("Graph Display Changed"));
    // FreeResources is what remains when neither of the other two is checked.
    const GraphSource s = option3d2[GraphCpu]->isChecked()      ? GraphSource::Cpu
                          : option3d2[GraphDialUp]->isChecked() ? GraphSource::DialUp
                                                                : GraphSource::FreeResources;
    f_.changeGraph(s, Check1->isChecked());
}

// No choice counts as 0 minutes, and 0 also closes a reminder window that is still open.
void Form3::changeReminders() {
    const auto i = checkedIndex(Option7);
    const std::int8_t minutes = i ? kRemindMinutes[*i] : 0;
    f_.setRemindInterval(minutes);
    if (minutes == 0)
        f_.closeRemindWindow();
    setWindowTitle(QStringLiteral("Reminder Interval Changed"));
}

// Deletes the stored section and also resets the live elements, since deleting alone would not
// change what is on screen. Only the drive slots in use are reset.
void Form3::resetFonts() {
    f_.platform().store.deleteSection(programStoreName(), QStringLiteral("Fonts"));
    const auto reset = [](monitor::Element* e, double size) {
        e->setFontName(QStringLiteral("MS Sans Serif"));
        e->setFontBold(true);
        e->setFontItalic(false);
        e->setFontSize(size);
    };
    for (monitor::Element* e : f_.it)
        reset(e, e == f_.it[monitor::Time] ? 10 : 8);
    for (int j = 0; j < f_.usedSlots(); ++j)
        reset(f_.Command2[static_cast<std::size_t>(j)], 8);
    const settings::SettingDef& show = settings::def(settings::Key::ErrorShow);
    platform::Platform p = f_.platform();
    // The default is "Yes", so the question comes up only when "No" was actually stored. Any
    // answer but Yes leaves that value in place.
    if (p.store.read(programStoreName(), QLatin1String(show.section), QLatin1String(show.key),
                     QStringLiteral("Yes")) == QLatin1String("No")) {
        const auto answer = p.dialogs.messageBox(
            QLatin1String("Font Error Messages on StartUp have been Suppressed") + kLfCr + kLfCr +
                QLatin1String("Do You Want To Re-Enable it to See If Problem Is Fixed?"),
            Style::YesNo | Style::Critical, QStringLiteral("Font Error Messages Enabled?"));
        if (answer == platform::mb::Answer::Yes) {
            (void)p.store.write(programStoreName(), QLatin1String(show.section),
                                QLatin1String(show.key), QStringLiteral("Yes"));
        }
    }
    setWindowTitle(QStringLiteral("Fonts Were Reset"));
}

void Form3::resetColours() {
    f_.platform().store.deleteSection(programStoreName(), QStringLiteral("Colors2"));
    for (monitor::Element* e : f_.it) {
        e->setBackColor(palette::LightGrey);
        e->setForeColor(e == f_.it[monitor::Time] ? palette::Blue : palette::DarkBlue);
    }
    for (int j = 0; j < f_.usedSlots(); ++j) {
        const auto k = static_cast<std::size_t>(j);
        f_.Command2[k]->setBackColor(palette::LightGrey);
        f_.Command2[k]->setForeColor(palette::DarkBlue);
        // Only the background is reset here; the text colour of this element stays as it is.
        f_.Command3[k]->setBackColor(palette::LightGrey);
    }
    setWindowTitle(QStringLiteral("Colors Were Reset"));
}

} // namespace options
