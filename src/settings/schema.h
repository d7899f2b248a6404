#pragma once

#include <QString>

namespace settings {

enum class Decoding { Text, Number, Integer, Byte, Long, Boolean, Colour, Twips };

// The form the Save Settings command writes a value in.
enum class StoredAs {
    LastCharOfBlankLed, // "0".."2"
    LastCharOfDecimal,  // "0" / "1"
    TrueFalse,
    BlankLed,     // " 5", " 8.25"
    PlainDigits,  // "5000"
    Text,         // as it stands
    YesOrEmpty,   // "Yes" for a network drive, else ""
    YesOrNo,      // "Yes" when the window stays on top, else "No"
    HiddenChoice, // "0" buttons shown, "1" hidden
    BarHeight1,   // "" for the standard height, else blank-led
    NotSaved,     // written elsewhere, at once
};

enum class Key {
    Graph,
    Traydial,
    Warnexit,
    RemindInterval,
    Timer,
    TimeInt,
    DateInt,
    Caption,
    Drive,
    Net,
    Top,
    Left,
    OnTop,
    Mem,
    FontSize,
    TimeFontSize,
    FontName,
    FontBold,
    FontItalic,
    DriveFontSize,
    DriveFontName,
    DriveFontBold,
    DriveFontItalic,
    DriveColour,
    DriveBack,
    DriveLetterBack,
    ErrorShow,
    Hidden,
    Height1,
    Height2,
    LoadDelay,
    ShortCut,
    NetEnabled,
    WebSite,
};

// A key of the schema, or one an element's row keeps for itself (the figures' colours), whose id
// then says nothing.
struct SettingDef {
    Key id;
    const char* section;
    // Key name; "%1" stands for a slot or element number in blank-led form (" 0").
    const char* key;
    const char* towerDefault;
    const char* barDefault;
    Decoding decoding;
    StoredAs storedAs;
    bool sharedUnderPelmo; // read under "Pelmo" by both programs
};

const SettingDef& def(Key id);
QString keyName(const SettingDef& d, int number = 0);
QString defaultText(const SettingDef& d, bool isBar);
// The default of a number, colour or true/false setting ("1" is true).
double defaultNumber(Key id, bool isBar);
double defaultNumber(const SettingDef& d, bool isBar);

// The text the save command stores for a number in the given form.
QString storedNumber(StoredAs form, double value);

} // namespace settings
