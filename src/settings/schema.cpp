/*
 * Keeps one table with the section, key name, defaults and forms of the settings, and turns its
 * rows into key names, default values and stored texts. def finds a row by using the Key as an
 * index, so the row order must match the enum, which a compile-time check holds. keyName,
 * defaultText and defaultNumber then work on a row, and defaultNumber reads the same text that
 * defaultText answers. storedNumber stands apart, as it needs the form alone and no row.
 */
#include "settings/schema.h"

#include "text/numbertext.h"

#include <array>

namespace settings {

namespace {

using D = Decoding;
using S = StoredAs;

// One row per key: where it lives, its default, how it is read and how it is saved.
constexpr std::array kSchema{
    SettingDef{Key::Graph, "Options", "Graph", "1", "1", D::Integer, S::LastCharOfBlankLed, false},
    SettingDef{Key::Traydial, "Options", "Traydial", "", "", D::Text, S::LastCharOfDecimal, false},
    SettingDef{Key::Warnexit, "Options", "Warnexit", "True", "True", D::Text, S::TrueFalse, false},
    SettingDef{Key::RemindInterval, "Remind", "Interval", "0", "5", D::Byte, S::BlankLed, false},
    SettingDef{Key::Timer, "Options", "Timer", "5000", "5000", D::Long, S::PlainDigits, false},
    SettingDef{Key::TimeInt, "Options", "TimeInt", "", "", D::Text, S::Text, false},
    SettingDef{Key::DateInt, "Options", "DateInt", "", "", D::Text, S::Text, false},
    SettingDef{Key::Caption, "Form", "Caption", "PELMO", "PelmoBar", D::Text, S::Text, false},
    SettingDef{Key::Drive, "Drives", "%1", "", "", D::Text, S::Text, false},
    SettingDef{Key::Net, "Net", "%1", "", "", D::Text, S::YesOrEmpty, false},
    SettingDef{Key::Top, "Form", "Top", "", "", D::Twips, S::BlankLed, false},
    SettingDef{Key::Left, "Form", "Left", "", "", D::Twips, S::BlankLed, false},
    SettingDef{Key::OnTop, "Toggles", "On Top", "No", "No", D::Text, S::YesOrNo, false},
    SettingDef{Key::Mem, "Toggles", "MEM", "4", "4", D::Integer, S::BlankLed, false},
    SettingDef{Key::FontSize, "Fonts", "%1S", "8", "8", D::Number, S::BlankLed, false},
    // The time's own size key: the same name for number 0, a larger default.
    SettingDef{Key::TimeFontSize, "Fonts", "%1S", "10", "10", D::Number, S::BlankLed, false},
    SettingDef{Key::FontName, "Fonts", "%1N", "MS Sans Serif", "MS Sans Serif", D::Text, S::Text,
               false},
    SettingDef{Key::FontBold, "Fonts", "%1B", "1", "1", D::Boolean, S::TrueFalse, false},
    SettingDef{Key::FontItalic, "Fonts", "%1I", "0", "0", D::Boolean, S::TrueFalse, false},
    SettingDef{Key::DriveFontSize, "Fonts", "DS%1", "8", "8", D::Number, S::BlankLed, false},
    SettingDef{Key::DriveFontName, "Fonts", "DN%1", "MS Sans Serif", "MS Sans Serif", D::Text,
               S::Text, false},
    SettingDef{Key::DriveFontBold, "Fonts", "DB%1", "1", "1", D::Boolean, S::TrueFalse, false},
    SettingDef{Key::DriveFontItalic, "Fonts", "DI%1", "0", "0", D::Boolean, S::TrueFalse, false},
    SettingDef{Key::DriveColour, "Colors2", "Drive%1", "8388608", "8388608", D::Colour, S::BlankLed,
               false},
    SettingDef{Key::DriveBack, "Colors2", "DriveBack%1", "12632256", "12632256", D::Colour,
               S::BlankLed, false},
    SettingDef{Key::DriveLetterBack, "Colors2", "DriveLetter%1", "12632256", "12632256", D::Colour,
               S::BlankLed, false},
    SettingDef{Key::ErrorShow, "Error", "Show", "", "", D::Text, S::NotSaved, false},
    SettingDef{Key::Hidden, "Form", "Hidden", "0", "0", D::Number, S::HiddenChoice, false},
    SettingDef{Key::Height1, "Form", "Height1", "", "", D::Twips, S::BarHeight1, false},
    SettingDef{Key::Height2, "Form", "Height2", "245", "245", D::Twips, S::BlankLed, false},
    SettingDef{Key::LoadDelay, "Options", "LoadDelay", "1", "1", D::Number, S::NotSaved, true},
    SettingDef{Key::ShortCut, "Options", "ShortCut", "", "", D::Text, S::NotSaved, true},
    SettingDef{Key::NetEnabled, "Net", "Enabled", "0", "0", D::Text, S::NotSaved, false},
    // "" opens the help page shipped beside the program.
    SettingDef{Key::WebSite, "Options", "WebSite", "", "", D::Text, S::NotSaved, false},
};

// Compares the id written in row i with i itself. The loop goes over the rows, not over the enum,
// so a key appended to Key needs its row added to the table by hand.
constexpr bool rowsFollowKeys() {
    for (std::size_t i = 0; i < kSchema.size(); ++i) {
        if (static_cast<std::size_t>(kSchema[i].id) != i)
            return false;
    }
    return true;
}
// def goes by position and does not look at the id: with the rows of Timer and TimeInt swapped,
// each key would get the other's name, default and decoding.
static_assert(rowsFollowKeys(), "schema rows must follow the order of Key");

} // namespace

// Answers a reference into the constant table, so it stays valid for the whole run. at() throws
// std::out_of_range for a value beyond the last row.
const SettingDef& def(Key id) {
    return kSchema.at(static_cast<std::size_t>(id));
}

// The number goes in blank-led: "DS%1" with 3 becomes "DS 3", and "%1S" with 0 becomes " 0S" for
// FontSize and TimeFontSize alike. A key without "%1" ignores the number.
QString keyName(const SettingDef& d, int number) {
    const QString k = QLatin1String(d.key);
    // An int converts equally well to double and to qint64, so the explicit type is what picks the
    // blankLed overload. Qt warns when arg() finds no place marker, hence the test first.
    return k.contains(QLatin1String("%1")) ? k.arg(text::blankLed(qint64{number})) : k;
}

// The choice matters for RemindInterval ("0" or "5") and Caption; the other rows hold the same
// text twice.
QString defaultText(const SettingDef& d, bool isBar) {
    return QLatin1String(isBar ? d.barDefault : d.towerDefault);
}

double defaultNumber(Key id, bool isBar) {
    return defaultNumber(def(id), isBar);
}

// An empty default, such as the one of Top, has no leading number and gives 0.
double defaultNumber(const SettingDef& d, bool isBar) {
    return text::readNumber(defaultText(d, isBar));
}

QString storedNumber(StoredAs form, double value) {
    switch (form) {
    case StoredAs::PlainDigits:
        // The cast cuts the fraction off, so 5000.9 becomes "5000", with no leading blank. The
        // value must fit in a qint64.
        return QString::number(static_cast<qint64>(value));
    case StoredAs::LastCharOfBlankLed:
    case StoredAs::LastCharOfDecimal:
        // Keeps one character: 2 turns into " 2" and then "2". As 12 would end as "2" too, these
        // forms suit values from 0 to 9.
        return text::blankLed(value).right(1);
    default:
        // Forms that are words, such as TrueFalse, also land here and get the number's text, so
        // their wording has to be made by the caller.
        return text::blankLed(value);
    }
}

} // namespace settings
