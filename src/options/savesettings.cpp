/*
 * Turns the monitor's live state into a list of section, key and text, then hands the whole list
 * to the store in one call. saveAllSettings first asks for consent if the settings were unreadable
 * at start, then runs a SettingsWriter. The write helpers only append to writes_, so nothing
 * reaches the store before run calls writeAll. A refused write is told in one message box and
 * reported back as false.
 */
#include "options/savesettings.h"

#include "monitor/driveslots.h"
#include "monitor/element.h"
#include "monitor/variant.h"
#include "platform/platform.h"

#include "settings/schema.h"

#include <QCoreApplication>

namespace options {

using monitor::Element;
using settings::Key;
using settings::StoredAs;

namespace {

// One writer serves one save: run fills writes_ and does not empty it afterwards, so a second run
// on the same object would queue its keys again.
class SettingsWriter {
  public:
    explicit SettingsWriter(monitor::SaveSettingsHost& form) : f_(form) {}
    // Whether the settings were written.
    bool run(bool buttonsHiddenAtStart);

  private:
    // writeSetting: one key under the running program's application.
    void writeSetting(Key id, int number, const QString& value) {
        writeSetting(settings::def(id), number, value);
    }
    void writeSetting(const settings::SettingDef& d, int number, const QString& value);
    void writeNumber(Key id, int number, double value) {
        writeNumber(settings::def(id), number, value);
    }
    // The setting's own storedAs decides how the number is spelled as text, so callers pass plain
    // values.
    void writeNumber(const settings::SettingDef& d, int number, double value) {
        writeSetting(d, number, settings::storedNumber(d.storedAs, value));
    }
    // On is stored as INT and off as empty text, unlike writeBool, which spells out True or False.
    void writeFlag(Key id, bool on) { writeSetting(id, 0, on ? QStringLiteral("INT") : QString()); }
    void writeBool(Key id, int number, bool on) {
        writeSetting(id, number, on ? QStringLiteral("True") : QStringLiteral("False"));
    }

    void writeOptions(bool buttonsHiddenAtStart);
    void writeDrives();
    void writePlace();
    void writeBarHeight();
    void writeFonts(const Element& e, const monitor::FontKeys& keys, int number);
    void writeColours();

    monitor::SaveSettingsHost& f_;
    QList<platform::SettingWrite> writes_;
};

void SettingsWriter::writeSetting(const settings::SettingDef& d, int number, const QString& value) {
    writes_.append({QLatin1String(d.section), settings::keyName(d, number), value});
}

bool SettingsWriter::run(bool buttonsHiddenAtStart) {
    writeOptions(buttonsHiddenAtStart);
    writeDrives();
    writeSetting(Key::Warnexit, 0,
                 f_.settings().warnExit ? QStringLiteral("True") : QStringLiteral("False"));
    writeNumber(Key::Timer, 0, f_.settings().updateMs);
    writePlace();
    if (f_.variant().isBar)
        writeBarHeight();
    writeSetting(Key::OnTop, 0, f_.settings().onTop ? QStringLiteral("Yes") : QStringLiteral("No"));
    writeNumber(Key::Mem, 0, static_cast<double>(f_.settings().memory));
    // This must come after writeBarHeight has put the caption back: it blanks the caption while
    // measuring, and an empty one would be saved here.
    writeSetting(Key::Caption, 0, f_.caption());
    for (const monitor::FigureDef& d : monitor::kFigures)
        writeFonts(f_.figure(d.index), d.fonts, d.fontNumber());
    for (const monitor::SlotPartDef& part : monitor::kSlotParts) {
        // part.fonts may be null; testing it in the loop condition skips a part without fonts
        // before the pointer is followed.
        for (int i = 0; part.fonts && i < f_.usedSlots(); ++i)
            writeFonts(f_.slotElement(part.index, i), *part.fonts, i);
    }
    writeColours();
    // One change of the file: a save lands whole or not at all, and a store that refuses is
    // told once, with its reason, instead of once per key.
    const platform::WriteResult written = f_.platform().store.writeAll(f_.variant().app, writes_);
    if (!written) {
        QString text = QCoreApplication::translate("options::SaveSettingsWindow", "Problem");
        if (!written.reason.isEmpty())
            text += QStringLiteral("\r\n") + written.reason;
        f_.platform().dialogs.messageBox(
            text, platform::mb::Style::Critical,
            QCoreApplication::translate("options::SaveSettingsWindow", "error"));
    }
    return static_cast<bool>(written);
}

// Settings that could not be read at start are still the user's: the defaults the window
// runs on go over them only when the user says so.
bool mayWriteOverUnread(monitor::SaveSettingsHost& form) {
    // An empty reason means there is nothing unread to protect, so the save goes ahead without a
    // question.
    const QString& why = form.settingsUnreadAtStart();
    if (why.isEmpty())
        return true;
    const QString& name = form.variant().programName;
    // The two-argument arg fills %1 and %2 in one pass, so a percent sign within the reason is not
    // taken for a place marker. DefaultButton2 puts the default on No, so a hasty Enter does not
    // overwrite the stored settings.
    const platform::mb::Answer answer = form.platform().dialogs.messageBox(
        QCoreApplication::translate(
            "options::SaveSettingsWindow",
            "The settings could not be read when %1 started:\r\n\r\n%2\r\n\r\n"
            "Saving writes the default settings %1 runs on over the stored ones. Save anyway?")
            .arg(name, why),
        platform::mb::Style::YesNo | platform::mb::Style::Exclamation |
            platform::mb::Style::DefaultButton2,
        name);
    return answer == platform::mb::Answer::Yes;
}

void SettingsWriter::writeOptions(bool buttonsHiddenAtStart) {
    const monitor::MonitorSettings& s = f_.settings();
    writeNumber(Key::Graph, 0, static_cast<double>(s.graph));
    writeNumber(Key::Traydial, 0, s.trayShowsDialUp ? 1 : 0);
    writeFlag(Key::TimeInt, s.clock24);
    writeFlag(Key::DateInt, s.dayFirst);
    writeNumber(Key::RemindInterval, 0, s.remindMinutes);
    // This choice is handed in by the caller, while the other options here come from the live
    // MonitorSettings.
    writeSetting(Key::Hidden, 0, buttonsHiddenAtStart ? QStringLiteral("1") : QStringLiteral("0"));
}

// The loops run over every slot the variant has, not just those in use, so letters left from a
// save with more drives are blanked. With slotCount 4 and two used slots, slots 0 and 1 get their
// letters, and 2 and 3 get empty text. The test against usedSlots comes first, so drives() is not
// indexed beyond the used slots.
void SettingsWriter::writeDrives() {
    const int slotCount = f_.variant().slotCount;
    for (int i = 0; i < slotCount; ++i)
        writeSetting(Key::Drive, i, i < f_.usedSlots() ? f_.drives()[i].letter : QString());
    for (int i = 0; i < slotCount; ++i) {
        const bool network = i < f_.usedSlots() && f_.drives()[i].network;
        writeSetting(Key::Net, i, network ? QStringLiteral("Yes") : QString());
    }
}

void SettingsWriter::writePlace() {
    writeNumber(Key::Top, 0, f_.twips().top);
    writeNumber(Key::Left, 0, f_.twips().left);
}

void SettingsWriter::writeBarHeight() {
    // The height is measured without the title bar.
    const QString caption = f_.caption();
    // The copy taken above survives the blanking. Both heights have to be read before the caption
    // is set again.
    f_.setCaption(QString());
    const int frame = f_.buttonRowTwips().height;
    // Both ends count as standard: a row of 245 or 259 twips stores empty text in Height1, while
    // 260 stores the window's height. Height2 gets the row height in either case.
    const bool standard = frame >= 245 && frame <= 259;
    writeSetting(Key::Height1, 0,
                 standard ? QString()
                          : settings::storedNumber(StoredAs::BlankLed, f_.twips().height));
    f_.setCaption(caption);
    writeNumber(Key::Height2, 0, frame);
}

// The number goes into the key name through keyName: the slot index for slot parts, the figure's
// own fontNumber for figures.
void SettingsWriter::writeFonts(const Element& e, const monitor::FontKeys& keys, int number) {
    writeSetting(keys.name, number, e.fontName());
    writeNumber(keys.size, number, e.fontSize());
    writeBool(keys.bold, number, e.fontBold());
    writeBool(keys.italic, number, e.fontItalic());
}

void SettingsWriter::writeColours() {
    for (const monitor::FigureDef& d : monitor::kFigures)
        writeNumber(d.foreColour, 0, f_.figure(d.index).foreColor());
    for (const monitor::FigureDef& d : monitor::kFigures)
        writeNumber(d.backColour, 0, f_.figure(d.index).backColor());
    // Each key for every used slot before the next.
    const int used = f_.usedSlots();
    for (const monitor::SlotPartDef& part : monitor::kSlotParts) {
        // Either colour key may be null for a part, and then its loop does not start.
        for (int i = 0; part.foreColour && i < used; ++i)
            writeNumber(*part.foreColour, i, f_.slotElement(part.index, i).foreColor());
        for (int i = 0; part.backColour && i < used; ++i)
            writeNumber(*part.backColour, i, f_.slotElement(part.index, i).backColor());
    }
}

} // namespace

void saveAllSettings(monitor::SaveSettingsHost& form, bool buttonsHiddenAtStart) {
    if (!mayWriteOverUnread(form))
        return;
    // Only a completed write clears the reason, so later saves stop asking. After a refusal the
    // reason stays, and the next save asks again.
    if (SettingsWriter(form).run(buttonsHiddenAtStart))
        form.setSettingsUnreadAtStart({});
}

} // namespace options
