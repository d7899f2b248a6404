/*
 * These tests fix how stored text becomes typed values and how schema entries become key names,
 * default texts and stored numbers. Decoding either returns a value or throws, and the type thrown
 * is part of what is checked. The schema tests go the other way, from a Key's definition to the
 * exact text, blanks included.
 */
#include "settings/decode.h"
#include "settings/failure.h"
#include "settings/schema.h"

#include <gtest/gtest.h>

using namespace settings;

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text that is no number reads as
// 0, while a number one past the limit throws.
TEST(Decode, WholeNumbersRoundToEvenAndFailOutsideTheirRange) {
    EXPECT_EQ(decode::integer("2.5"), 2);
    EXPECT_EQ(decode::integer("3.5"), 4);
    EXPECT_EQ(decode::integer("junk"), 0);
    EXPECT_EQ(decode::integer("32767"), 32767);
    EXPECT_THROW(decode::integer("32768"), StepFailure);
    EXPECT_THROW(decode::integer("-32769"), StepFailure);
    EXPECT_EQ(decode::byte("127"), 127);
    EXPECT_THROW(decode::byte("128"), StepFailure);
    EXPECT_EQ(decode::longValue("2147483647"), 2147483647);
    EXPECT_THROW(decode::longValue("2147483648"), StepFailure);
    EXPECT_THROW(decode::longValue("1e30"), StepFailure);
}

TEST(Decode, BooleansTakeTrueFalseOrANumber) {
    EXPECT_TRUE(decode::boolean("True"));
    EXPECT_TRUE(decode::boolean("tRUE"));
    EXPECT_FALSE(decode::boolean("false"));
    EXPECT_TRUE(decode::boolean("1"));
    EXPECT_TRUE(decode::boolean("-1"));
    EXPECT_FALSE(decode::boolean("0"));
    // Unlike the whole numbers, a boolean does not read stray or empty text as 0.
    for (const char* bad : {"yes", "", "1x", "maybe"})
        EXPECT_THROW(decode::boolean(QLatin1String(bad)), StepFailure) << bad;
}

TEST(Decode, ColoursAre24BitAndRefuseOthers) {
    EXPECT_EQ(decode::colour("16711680"), 16711680u);
    EXPECT_EQ(decode::colour(" 8388608"), 8388608u);
    // 16777216 is 2 to the 24th, the first value past 24 bits.
    EXPECT_THROW(decode::colour("16777216"), InvalidPropertyValue);
    EXPECT_THROW(decode::colour("-1"), InvalidPropertyValue);
    EXPECT_THROW(decode::colour("99999999999"), StepFailure);
}

TEST(Schema, KeyNamesUseTheBlankLedSlotNumber) {
    EXPECT_EQ(keyName(def(Key::Drive), 0), " 0");
    EXPECT_EQ(keyName(def(Key::FontSize), 0), " 0S");
    EXPECT_EQ(keyName(def(Key::DriveFontSize), 9), "DS 9");
    EXPECT_EQ(keyName(def(Key::DriveColour), 2), "Drive 2");
    EXPECT_EQ(keyName(def(Key::DriveLetterBack), 5), "DriveLetter 5");
    EXPECT_EQ(keyName(def(Key::OnTop)), "On Top");
}

TEST(Schema, DefaultsDifferOnlyWhereTheBarDiffers) {
    EXPECT_EQ(defaultText(def(Key::RemindInterval), false), "0");
    EXPECT_EQ(defaultText(def(Key::RemindInterval), true), "5");
    EXPECT_EQ(defaultText(def(Key::Caption), false), "PELMO");
    EXPECT_EQ(defaultText(def(Key::Caption), true), "PelmoBar");
    EXPECT_EQ(defaultText(def(Key::Timer), true), "5000");
}

TEST(Schema, StoredNumberForms) {
    EXPECT_EQ(storedNumber(StoredAs::PlainDigits, 5000), "5000");
    // A number of zero or more has a blank where its sign would stand; the last form keeps one
    // character, so " 2" becomes "2".
    EXPECT_EQ(storedNumber(StoredAs::BlankLed, 8.25), " 8.25");
    EXPECT_EQ(storedNumber(StoredAs::LastCharOfBlankLed, 2), "2");
}
