#include "text/datetimepattern.h"
#include "text/numberpattern.h"
#include "text/numbertext.h"
#include "text/oneline.h"

#include <gtest/gtest.h>

using namespace text;

TEST(NumberText, BlankLedPutsABlankWhereTheMinusWouldGo) {
    EXPECT_EQ(blankLed(5.0), " 5");
    EXPECT_EQ(blankLed(8.25), " 8.25");
    EXPECT_EQ(blankLed(0.0), " 0");
    EXPECT_EQ(blankLed(-3.0), "-3");
    EXPECT_EQ(blankLed(-0.5), "-0.5");
    EXPECT_EQ(blankLed(qint64{8388608}), " 8388608");
    // 6000000000 does not fit in 32 bits, so a detour through int would show here.
    EXPECT_EQ(blankLed(qint64{6000000000}), " 6000000000");
}

TEST(NumberText, ReadsTheLeadingNumberOrZero) {
    // Leading spaces and tabs are skipped, and reading stops at the first character that cannot
    // continue the number. An exponent without digits is dropped, so "1e" gives 1, and text with
    // no number at all gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"5000", 5000}, {"  42abc", 42}, {" -5", -5}, {"8.25pt", 8.25}, {".5", 0.5},
        {"1e3", 1000},  {"1e", 1},       {"abc", 0},  {"", 0},          {"-", 0},
        {"+7", 7},      {"12 34", 12},   {"3.", 3},   {"\t9", 9},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberText, WholeNumberConversionRoundsHalvesToEven) {
    // Only exact halves go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4. 2.4 and 2.6
    // simply go to the nearest.
    const double cases[][2] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4},
                               {2.4, 2}, {2.6, 3}, {0.5, 0},   {1.5, 2}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c[0]), c[1]) << c[0];
}

TEST(NumberPattern, FormatsLikeTheStoredPatterns) {
    // A 0 forces a digit and a # shows one only when needed, so 0.5 under "##.0" loses its leading
    // zero. A # after a 0 is forced too: 5 under "0#" gives "05". The point stays even with no
    // decimals behind it, and a value that rounds to zero loses its minus.
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {123.456, "#####0.0M", "123.5M"},
        {0.04, "#####0.0M", "0.0M"},
        {1234567, "#,###K", "1,234,567K"},
        {999, "#,###K", "999K"},
        {0, "########", ""},
        {0.5, "##.0", ".5"},
        {12, "#0.###", "12."},
        {12.3456, "#0.###", "12.346"},
        {2.5, "0", "3"}, // half away from zero, not to even
        {-2.5, "0", "-3"},
        {123456, "##", "123456"}, // integer digits are never dropped
        {5, "00", "05"},
        {5, "0#", "05"},
        {7, "0000", "0007"},
        {12345, "0000", "12345"},
        {1.25, "#.0", "1.3"},
        {-0.01, "0.0", "0.0"},
        {24307084, "####K", "24307084K"},
        {0, "####K", "K"},
        {-5, "0#", "-05"},
        {-0.0, "0", "0"},
        {42, "M ##0 %", "M 42 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)), QLatin1String(c.expected))
            << c.value << " " << c.pattern;
}

TEST(DateTimePattern, ClockAndDateForms) {
    // Month 3, day 7 and minute 5 all differ, so a swapped field or an mm read as month instead of
    // minutes changes the result.
    const QDate d(2026, 3, 7);
    const struct {
        int h, m;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {9, 5, "h:mm A/P", "9:05 A"},   {0, 0, "h:mm A/P", "12:00 A"},
        {12, 0, "h:mm A/P", "12:00 P"}, {23, 59, "h:mm A/P", "11:59 P"},
        {9, 5, "HH:MM", "09:05"},       {21, 5, "hh:mm", "21:05"},
        {0, 0, "hh:mm", "00:00"},       {9, 5, "mm/dd/yy", "03/07/26"},
        {9, 5, "dd/mm/yy", "07/03/26"}, {9, 5, "yyyy", "2026"},
    };
    for (const auto& c : cases) {
        const QDateTime when(d, QTime(c.h, c.m));
        EXPECT_EQ(formatDateTime(when, QString::fromLatin1(c.pattern)), QLatin1String(c.expected))
            << c.pattern;
    }
}

TEST(DateTimePattern, KeptTextFollowsEveryFieldItShows) {
    const QDate d(2026, 3, 7);
    // Neighbouring steps change little, to catch text kept too long: seconds alone leave "09:05"
    // standing, the next minute must not, and a new pattern for the same moment must format
    // afresh. An invalid moment gives zeros, which the next valid one has to replace.
    const struct {
        QDateTime when;
        const char* pattern;
        const char* expected;
    } steps[] = {
        {QDateTime(d, QTime(9, 5, 10)), "HH:MM", "09:05"},
        {QDateTime(d, QTime(9, 5, 50)), "HH:MM", "09:05"},
        {QDateTime(d, QTime(9, 6, 0)), "HH:MM", "09:06"},
        {QDateTime(d, QTime(9, 6, 0)), "h:mm A/P", "9:06 A"},
        {QDateTime(d, QTime(9, 6, 1)), "hh:mm:ss", "09:06:01"},
        {QDateTime(d, QTime(9, 6, 2)), "hh:mm:ss", "09:06:02"},
        {QDateTime(d.addDays(1), QTime(9, 6, 2)), "hh:mm:ss", "09:06:02"},
        {QDateTime(d.addDays(1), QTime(9, 6, 2)), "dd/mm/yy", "08/03/26"},
        {QDateTime(d.addYears(1).addDays(1), QTime(9, 6, 2)), "dd/mm/yy", "08/03/27"},
        {QDateTime(), "dd/mm/yy", "00/00/00"},
        {QDateTime(d, QTime(9, 6, 2)), "dd/mm/yy", "07/03/26"},
    };
    // Shared by all steps on purpose; a fresh object for each would have no earlier text to reuse
    // wrongly.
    DateTimeText kept;
    for (const auto& s : steps)
        EXPECT_EQ(kept.format(s.when, QString::fromLatin1(s.pattern)), QLatin1String(s.expected))
            << s.pattern << " " << s.when.toString().toStdString();
}

TEST(OneLine, WhatBreaksTheLineOrHidesItselfShowsAsTheReplacementCharacter) {
    const QString r(QChar::ReplacementCharacter);
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("tab\tnew\nline\r"), "tab" + r + "new" + r + "line" + r},
        {QStringLiteral("line\u2028paragraph\u2029"), "line" + r + "paragraph" + r},
        // A right-to-left override would show evil\u202Eexe.txt as "eviltxt.exe".
        {QStringLiteral("evil\u202Eexe.txt"), "evil" + r + "exe.txt"},
        {QStringLiteral("\u2066a\u2067b\u2068c\u2069\u200Fd"),
         r + "a" + r + "b" + r + "c" + r + r + "d"},
        {QStringLiteral("zero\u200Bwidth\u200Djoin\uFEFFmark\u00ADhyphen"),
         "zero" + r + "width" + r + "join" + r + "mark" + r + "hyphen"},
        // A tag character lies beyond the first plane: one replacement for its two halves.
        {QString::fromUcs4(U"tag\U000E0041s"), "tag" + r + "s"},
        // Letters of any script or plane, right-to-left ones too, are kept.
        {QString::fromUcs4(U"caf\u00E9 \U0001D11E \u65E5\u672C \u0645\u0631\u062D\u0628\u0627"),
         QString::fromUcs4(U"caf\u00E9 \U0001D11E \u65E5\u672C \u0645\u0631\u062D\u0628\u0627")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oneLine(c.text), c.shown) << c.text.toStdString();
}
