// The Options window's opening state and its "Change" buttons.
#include "options/optionswindow.h"

#include "monitor/driveslots.h"
#include "monitor/element.h"
#include "monitor/windowflags.h"
#include "platform/platform.h"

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
using settings::Key;

namespace {

const QLatin1String kLfCr("\n\r");

// Gives the position of the first checked button, or nullopt when none is checked. Callers use the
// position as an index into a value table in the same order, and must settle for themselves what
// an empty result means: changeUpdateSeconds leaves the setting alone, changeReminders takes it as
// off.
template <std::size_t N>
std::optional<std::size_t> checkedIndex(const std::array<QRadioButton*, N>& group) {
    for (std::size_t i = 0; i < N; ++i) {
        if (group[i]->isChecked())
            return i;
    }
    return std::nullopt;
}

// Checks the button at the position where the value stands in the table. For a value not in the
// table it checks the button at otherwise, and an otherwise of N or more leaves the group as it
// is. With the update seconds, 30 checks button 9, while 12 with an otherwise of 10 checks none.
template <std::size_t N, typename T>
void checkWhere(const std::array<QRadioButton*, N>& group, const std::array<T, N>& values, T value,
                std::size_t otherwise) {
    const auto* it = std::find(values.begin(), values.end(), value);
    const std::size_t i =
        it == values.end() ? otherwise : static_cast<std::size_t>(it - values.begin());
    if (i < N)
        group[i]->setChecked(true);
}

// Turns a bare letter into the root path that the drive queries take: C becomes C:\.
QString root(const QString& letter) {
    return letter + QStringLiteral(":\\");
}

} // namespace

QString OptionsWindow::programStoreName() const {
    return f_.variant().app;
}

// Sets every group from the running settings or the store, so the controls must all exist before
// this runs. Checking a button here applies nothing, because the handlers hang on clicked, which
// setChecked does not emit.
void OptionsWindow::load() {
    clockChoices[f_.settings().clock24 ? 1 : 0]->setChecked(true);
    dateChoices[f_.settings().dayFirst ? 1 : 0]->setChecked(true);
    showPage(Drives);
    const settings::SettingDef& net = settings::def(settings::Key::NetEnabled);
    const QString enabled =
        f_.platform().store.read(f_.variant().app, QLatin1String(net.section),
                                 QLatin1String(net.key), QLatin1String(net.towerDefault));
    // A stored 2 takes the box away altogether, and changeDrives then leaves the stored value
    // alone. A stored 0 shows network drives as disabled; other values leave the box unchecked.
    if (enabled == QLatin1String("2")) {
        disableNetBox->hide();
        disableNetBox->setEnabled(false);
    } else if (enabled == QLatin1String("0")) {
        disableNetBox->setChecked(true);
        // setChecked does not emit clicked, so the handler that disables the network list has to
        // be called directly.
        netBoxClicked();
    }
    centre(*this, f_.platform().display.screenSize());
    const monitor::MonitorSettings& now = f_.settings();
    // Whole seconds only: 5000 ms gives 5 and checks that choice, while 500 ms gives 0, which is
    // not offered, so no button is checked.
    const int seconds = now.updateMs / 1000;
    checkWhere(updateChoices, kUpdateSeconds, seconds, updateChoices.size());
    warnAndGraphChoices[now.warnExit ? WarnYes : WarnNo]->setChecked(true);
    trayDialBox->setChecked(now.trayShowsDialUp);
    const GraphSource g = now.graph;
    warnAndGraphChoices[g == GraphSource::FreeResources ? GraphFsr
                        : g == GraphSource::DialUp      ? GraphDialUp
                                                        : GraphCpu]
        ->setChecked(true);
    // Below 98 neither dial-up control can be used. The tray box is also cleared, so changeGraph
    // passes false for it whatever the settings held.
    if (f_.winVersion() < 98) {
        warnAndGraphChoices[GraphDialUp]->setEnabled(false);
        trayDialBox->setEnabled(false);
        trayDialBox->setChecked(false);
    }
    // An interval that is not offered, such as 20 minutes, shows as the first choice, which is
    // off.
    checkWhere(remindChoices, kRemindMinutes, now.remindMinutes, 0);
    // The start-up choice is shown from the stored program name, not by asking the autostart
    // folder. A missing entry, or any other name, shows as None.
    const settings::SettingDef& sc = settings::def(settings::Key::ShortCut);
    const QString shortcut = f_.platform().store.read(
        platform::kSharedStore, QLatin1String(sc.section), QLatin1String(sc.key), QString());
    startUpChoices[shortcut == monitor::Variant::tower().programName ? StartPelmo
                   : shortcut == monitor::Variant::bar().programName ? StartPelmoBar
                                                                     : StartNone]
        ->setChecked(true);
    checkWhere(memoryChoices, kMemoryFigures, now.memory, memoryChoices.size());
    onTopChoices[now.onTop ? 0 : 1]->setChecked(true);
    loadDriveLists();
}

// Sorts the drives into the local and the network list and selects those the monitor already
// shows. The letters are compared in upper case on both sides, so a slot holding c still selects
// the item C.
void OptionsWindow::loadDriveLists() {
    f_.readDriveList();
    platform::Drives& drives = f_.platform().drives;
    QStringList used;
    for (int i = 0; i < f_.usedSlots(); ++i)
        used << f_.drives()[i].letter.toUpper();
    for (const QString& entry : f_.driveList()) {
        const QString letter = entry.left(1).toUpper();
        QListWidget* list = nullptr;
        switch (drives.driveType(root(letter))) {
        case platform::DriveType::Remote:
            // A remote drive that is not connected gets no list, so it is not offered. The same
            // holds for types without a case here.
            if (drives.networkConnected(root(letter)))
                list = networkDrives;
            break;
        case platform::DriveType::Fixed:
        case platform::DriveType::RamDisk:
            list = localDrives;
            break;
        default:
            break;
        }
        if (list == nullptr)
            continue;
        // Passing the list to the constructor inserts the item and makes the list its owner. The
        // selection is set afterwards because an item outside a list has none to change.
        auto* item = new QListWidgetItem(letter, list);
        item->setData(Qt::UserRole, letter);
        item->setSelected(used.contains(letter));
        // The network list is made hidden and appears only here, once it has a first drive to
        // show.
        list->show();
    }
}

// Clearing the selection matters as well as disabling the list: the letters left selected would
// still count towards the drive limit in refuseDriveChange. Unchecking the box enables the list
// again but does not bring the old selection back.
void OptionsWindow::netBoxClicked() {
    networkDrives->setEnabled(!disableNetBox->isChecked());
    if (disableNetBox->isChecked())
        networkDrives->clearSelection();
}

// Returns true when the change must stop, after telling the user why. Hidden buttons are tested
// first, so only one message appears even if too many drives are selected too. Exactly the limit
// is accepted.
bool OptionsWindow::refuseDriveChange(int selected) {
    platform::Dialogs& d = f_.platform().dialogs;
    if (f_.flags().buttonsHidden()) {
        d.messageBox(tr("Can Not Change Drives While Main Buttons Are Hidden") + kLfCr + kLfCr +
                         tr("UnHide The Buttons First") + kLfCr + tr("(Right Click FSR Graph)"),
                     Style::OkOnly, f_.variant().programName);
        return true;
    }
    const int limit = f_.variant().slotCount;
    if (selected > limit) {
        d.messageBox(tr("This Version Can Monitor %1 Drives").arg(limit) + kLfCr +
                         tr("Please Select %1 or Less").arg(limit),
                     Style::OkOnly, tr("Too Many Drives Selected"));
        return true;
    }
    return false;
}

// Collects the selected drives, hands them to the monitor as one new list, and then stores the
// state of the network box. A refusal returns before anything is changed, the window title
// included.
void OptionsWindow::changeDrives() {
    const QList<QListWidgetItem*> local = localDrives->selectedItems();
    // isHidden tells whether the box itself was hidden by load. isVisible would not do, as it is
    // also false while the box's page or window is not shown. With the box gone, network drives
    // are always taken.
    const bool useNetwork = disableNetBox->isHidden() || !disableNetBox->isChecked();
    const QList<QListWidgetItem*> network =
        useNetwork ? networkDrives->selectedItems() : QList<QListWidgetItem*>{};
    if (refuseDriveChange(static_cast<int>(local.size() + networkDrives->selectedItems().size())))
        return;
    setWindowTitle(tr("Drives To Monitor Changed"));
    platform::Drives& drives = f_.platform().drives;
    std::vector<monitor::DriveSlot> list;
    const auto add = [&](const QList<QListWidgetItem*>& items, bool isNetwork) {
        for (const QListWidgetItem* item : items) {
            const QString letter = item->data(Qt::UserRole).toString();
            // A drive unmounted since the list was made is left out.
            if (drives.driveType(root(letter)) != platform::DriveType::NoRoot)
                list.push_back({letter, isNetwork});
        }
    };
    // Local drives come before network drives in the list handed over, each group in the order
    // selectedItems gives.
    add(local, false);
    add(network, true);
    f_.changeDrives(std::move(list));
    // The box is stored the other way round: checked means disabled and writes 0, unchecked writes
    // 1. A hidden box writes nothing, which keeps the 2 that hid it.
    if (!disableNetBox->isHidden()) {
        const settings::SettingDef& net = settings::def(settings::Key::NetEnabled);
        (void)f_.platform().store.write(
            programStoreName(), QLatin1String(net.section), QLatin1String(net.key),
            disableNetBox->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

// Converts the chosen seconds to the milliseconds the settings hold: the last choice, 30, is set
// as 30000.
void OptionsWindow::changeUpdateSeconds() {
    const auto i = checkedIndex(updateChoices);
    if (i)
        f_.editSettings(
            [&](monitor::MonitorSettings& s) { s.updateMs = kUpdateSeconds[*i] * 1000; });
    setWindowTitle(tr("Update Time Changed"));
}

// The position of the button is the position in kMemoryFigures, so the captions in
// createTimingPage must keep that order.
void OptionsWindow::changeMemoryFigure() {
    if (const auto i = checkedIndex(memoryChoices))
        f_.editSettings([&](monitor::MonitorSettings& s) { s.memory = kMemoryFigures[*i]; });
    setWindowTitle(tr("Memory Display Changed Changed"));
}

// Only the second button is asked, so the window stays on top unless that one is checked.
void OptionsWindow::changeOnTop() {
    f_.editSettings(
        [this](monitor::MonitorSettings& s) { s.onTop = !onTopChoices[1]->isChecked(); });
    setWindowTitle(tr("On Top Status Changed"));
}

void OptionsWindow::changeBarHeight() {
    using monitor::BarHeight;
    // In the order of barHeightChoices, whatever language their captions are in.
    constexpr std::array kChanges{BarHeight::More, BarHeight::Less, BarHeight::Reset};
    // The height choices and the button that leads here are made together, and only for a layout
    // with a bar height frame. This must not be called without them, as checkedIndex follows each
    // pointer.
    const auto i = checkedIndex(barHeightChoices);
    // The title reports a change only when adjustBarHeight returns true.
    if (i && f_.adjustBarHeight(kChanges[*i]))
        setWindowTitle(tr("Bar Height Changed"));
}

// Makes the chosen program the only one of the two with an autostart entry, then records its name.
// Each failure shows a message and returns before the name is stored, so load goes on showing the
// earlier choice.
void OptionsWindow::changeStartUp() {
    const std::array<QString, 2> programs{monitor::Variant::tower().programName,
                                          monitor::Variant::bar().programName};
    const auto i = checkedIndex(startUpChoices);
    // None is index 2, past the two programs, and gives an empty name, as does an unchecked group.
    // The empty name then means that nothing is added and both entries are removed.
    const QString chosen = i && *i < programs.size() ? programs[*i] : QString();
    platform::Autostart& autostart = f_.platform().autostart;
    // The entry names the program file itself: installed, the program folder holds only the
    // pictures and the help page.
    const QString command =
        chosen.isEmpty() ? QString() : f_.platform().system.programCommand(chosen.toLower());
    const auto refuse = [this](const QString& reason) {
        f_.platform().dialogs.messageBox(tr("Unable to Change the StartUp Setting") +
                                             QLatin1String("\r\n") + reason,
                                         Style::OkOnly | Style::Critical, f_.variant().programName);
    };
    // An empty command for a chosen program means it was not found. This has to be settled before
    // the autostart entries are touched.
    if (!chosen.isEmpty() && command.isEmpty()) {
        refuse(tr("The Program %1 Was Not Found").arg(chosen.toLower()));
        return;
    }
    // The new entry first: when the folder cannot be written, nothing else changes.
    bool done = chosen.isEmpty() || autostart.add(chosen, command);
    // Choosing PelmoBar adds its entry and removes Pelmo's. Once a step fails, done stays false
    // and the remaining removals are skipped.
    for (const QString& p : programs) {
        if (done && p != chosen)
            done = autostart.remove(p);
    }
    if (!done) {
        refuse(tr("The Autostart Folder Can Not Be Written"));
        return;
    }
    const settings::SettingDef& sc = settings::def(settings::Key::ShortCut);
    // The name goes to the bar's store and to the shared one, whichever program is running; load
    // reads the shared one. None is stored as an empty text.
    for (const QString& app : {monitor::Variant::bar().app, platform::kSharedStore})
        (void)f_.platform().store.write(app, QLatin1String(sc.section), QLatin1String(sc.key),
                                        chosen);
}

// Yes sets the warning; anything else clears it. The two buttons exclude each other apart from the
// graph buttons in the same array, because they sit in a different frame.
void OptionsWindow::changeWarnExit() {
    f_.editSettings([this](monitor::MonitorSettings& s) {
        s.warnExit = warnAndGraphChoices[WarnYes]->isChecked();
    });
    setWindowTitle(tr("Warn Status Changed"));
}

// Free resources are what remains when neither of the other two is checked. The source and the
// tray box are passed in one call, so this button applies both.
void OptionsWindow::changeGraph() {
    setWindowTitle(tr("Graph Display Changed"));
    const GraphSource s = warnAndGraphChoices[GraphCpu]->isChecked() ? GraphSource::Cpu
                          : warnAndGraphChoices[GraphDialUp]->isChecked()
                              ? GraphSource::DialUp
                              : GraphSource::FreeResources;
    f_.changeGraph(s, trayDialBox->isChecked());
}

// An unchecked group counts as 0, the same as the choice to disable checking. Going to 0 also
// closes the reminder window, while another interval leaves it as it is.
void OptionsWindow::changeReminders() {
    const auto i = checkedIndex(remindChoices);
    const std::int8_t minutes = i ? kRemindMinutes[*i] : 0;
    f_.editSettings([minutes](monitor::MonitorSettings& s) { s.remindMinutes = minutes; });
    if (minutes == 0)
        f_.closeRemindWindow();
    setWindowTitle(tr("Reminder Interval Changed"));
}

// Deletes the stored fonts and then gives the elements on screen their defaults, so that the
// running monitor and the store agree without a restart. The defaults depend on whether this is
// the bar or the tower.
void OptionsWindow::resetFonts() {
    f_.platform().store.deleteSection(programStoreName(), QStringLiteral("Fonts"));
    const bool isBar = f_.variant().isBar;
    const auto reset = [isBar](monitor::Element* e, const monitor::FontKeys& keys) {
        e->setFontName(settings::defaultText(settings::def(keys.name), isBar));
        e->setFontBold(settings::defaultNumber(keys.bold, isBar) != 0);
        e->setFontItalic(settings::defaultNumber(keys.italic, isBar) != 0);
        e->setFontSize(settings::defaultNumber(keys.size, isBar));
    };
    for (const monitor::FigureDef& d : monitor::kFigures)
        reset(&f_.figure(d.index), d.fonts);
    for (const monitor::SlotPartDef& part : monitor::kSlotParts) {
        // The test of part.fonts in the loop condition skips parts without font settings before
        // the pointer is followed. Only slots in use are reset.
        for (int j = 0; part.fonts && j < f_.usedSlots(); ++j)
            reset(&f_.slotElement(part.index, j), *part.fonts);
    }
    const settings::SettingDef& show = settings::def(settings::Key::ErrorShow);
    platform::Platform p = f_.platform();
    // A missing entry reads as Yes, so the question appears only if the messages were turned off
    // by a stored No. Any answer but Yes leaves that No in place.
    if (p.store.read(programStoreName(), QLatin1String(show.section), QLatin1String(show.key),
                     QStringLiteral("Yes")) == QLatin1String("No")) {
        const auto answer = p.dialogs.messageBox(
            tr("Font Error Messages on StartUp have been Suppressed") + kLfCr + kLfCr +
                tr("Do You Want To Re-Enable it to See If Problem Is Fixed?"),
            Style::YesNo | Style::Critical, tr("Font Error Messages Enabled?"));
        if (answer == platform::mb::Answer::Yes) {
            (void)p.store.write(programStoreName(), QLatin1String(show.section),
                                QLatin1String(show.key), QStringLiteral("Yes"));
        }
    }
    setWindowTitle(tr("Fonts Were Reset"));
}

// Works as resetFonts does: the stored section goes first, then the figures and the slots in use
// take the default colours of this variant.
void OptionsWindow::resetColours() {
    f_.platform().store.deleteSection(programStoreName(), QStringLiteral("Colors2"));
    const bool isBar = f_.variant().isBar;
    const auto colour = [isBar](const settings::SettingDef& d) {
        return static_cast<std::uint32_t>(settings::defaultNumber(d, isBar));
    };
    for (const monitor::FigureDef& d : monitor::kFigures) {
        f_.figure(d.index).setBackColor(colour(d.backColour));
        f_.figure(d.index).setForeColor(colour(d.foreColour));
    }
    for (const monitor::SlotPartDef& part : monitor::kSlotParts) {
        for (int j = 0; j < f_.usedSlots(); ++j) {
            monitor::Element* e = &f_.slotElement(part.index, j);
            // A slot part may have either colour, both or neither, so each is tested by itself
            // before its default is looked up.
            if (part.backColour)
                e->setBackColor(colour(settings::def(*part.backColour)));
            if (part.foreColour)
                e->setForeColor(colour(settings::def(*part.foreColour)));
        }
    }
    setWindowTitle(tr("Colors Were Reset"));
}

} // namespace options
