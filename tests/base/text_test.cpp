/*
 * Checks the text, number, date and colour helpers with literal inputs, mostly at the edges where
 * rounding, cutting or decoding could go either way. The tests call the helpers directly and share
 * no objects, but the date test changes the time zone of the whole process.
 */
#include "base/text.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "base/color.h"
#include "base/date_time.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text_fill.h"

namespace Tessaril::Base {
namespace {

TEST(Text, CountsAndCutsInUtf16UnitsWithoutSplitting) {
    EXPECT_EQ(Text::Length("aé😀"), 4);
    // The emoji takes two UTF-16 units, the third and fourth, so a cut at 3 drops it whole.
    EXPECT_EQ(Text::Left("aé😀b", 3), "aé");
    EXPECT_EQ(Text::Left("aé😀b", 4), "aé😀");
    EXPECT_EQ(Text::Left("abc", -1), "");
    // In UTF-8 the letters take 1 + 2 bytes and the emoji 4, so it fits from 7 bytes on.
    EXPECT_EQ(Text::LeftBytes("aé😀b", 6), "aé");
    EXPECT_EQ(Text::LeftBytes("aé😀b", 7), "aé😀");
}

TEST(Text, ReplacesEachLongestInvalidSequenceOnce) {
    // A truncated but well-begun sequence such as F0 9F 98 gives one replacement mark. C0, a
    // surrogate (ED A0) and a value above U+10FFFF (F4 90) are wrong by the second byte at the
    // latest, so each of their bytes gives its own.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ok é 😀 �", "ok é 😀 �"}, {"a\xFFz", "a�z"},       {"\xF0\x9F\x98z", "�z"}, {"\xC0\x80", "��"},
        {"\xED\xA0\x80", "���"},    {"\xF4\x90\x80", "���"}, {"z\xE2\x82", "z�"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Text::Sanitize(bytes), text);
}

TEST(Text, TrimsCasesAndOrdersBeyondAscii) {
    EXPECT_EQ(Text::Trim("\u00A0\t a b\u2003\n"), "a b");
    EXPECT_EQ(Text::ToUpper("ação ß ı"), "AÇÃO ß ı");
    EXPECT_EQ(Text::ToSnakeCase("PvpFree"), "pvp_free");
    EXPECT_TRUE(Text::EqualsIgnoreCase("JOÃO", "joão"));
    EXPECT_FALSE(Text::EqualsIgnoreCase("joão", "joãozinho"));
    EXPECT_LT(Text::CompareOrdinal("Z", "a"), 0);
    // The order is that of UTF-16 units: the emoji begins with D83D, below FFFD, although its
    // UTF-8 bytes would sort after.
    EXPECT_LT(Text::CompareOrdinal("😀", "\uFFFD"), 0);
}

TEST(Text, FillsPlaceholdersInOnePass) {
    // The inserted "{1}" is not filled again, and a placeholder without an argument stays as it
    // is.
    EXPECT_EQ(Text::Fill("{1} and {0}, {2} {x} {", "{1}", INT64_MIN), "-9223372036854775808 and {1}, {2} {x} {");
    EXPECT_EQ(Text::Concat(std::string("x"), std::uint8_t{7}), "x7");
}

TEST(Numbers, RoundHalfToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(RoundToInt(3e9f), INT32_MAX);
    EXPECT_EQ(FloorToInt<std::int64_t>(-1e300), INT64_MIN);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    EXPECT_EQ(Saturate<std::uint8_t>(-1), 0);
    EXPECT_EQ(SaturatingMultiply<std::int64_t>(INT64_MAX, -2), INT64_MIN);
    // Rounds down, where plain integer division would give 0.
    EXPECT_EQ(FloorDivide(-1, 32), -1);
    EXPECT_EQ(Clamp01(std::nanf("")), 0);
}

TEST(Numbers, FormatAndParse) {
    // Halves go away from zero here, unlike RoundToInt: 2.5 gives "3". 0.15 gives "0.2" although
    // the stored double lies just below it, and a result of zero loses its minus sign.
    const std::pair<std::string, std::string_view> cases[] = {
        {Number::Grouped(-123456), "-123,456"}, {Number::Grouped(10000, '.'), "10.000"},
        {Number::Fixed(0.15, 1), "0.2"},        {Number::Fixed(99.95f, 1), "100.0"},
        {Number::Fixed(-0.04, 1), "0.0"},       {Number::Fixed(2.5, 0), "3"},
        {Number::Trimmed(10.0, 1), "10"},       {Number::Trimmed(1.26f, 1), "1.3"},
        {Number::Shortest(0.1f), "0.1"},        {Number::Shortest(100000.0), "100000"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    EXPECT_EQ(Number::ParseInt("-12"), -12);
    for (const char* bad : {"", " 1", "1 ", "+1", "1.0", "2147483648"}) EXPECT_FALSE(Number::ParseInt(bad)) << bad;
}

TEST(DateTime, ReadsIsoTextsAndShowsLocalTime) {
    const DateTime time = DateTime::Parse("2026-03-01T01:05:09.25+02:00").value();
    // The offset is taken off: 01:05:09 at +02:00 is 23:05:09 UTC on 28 February.
    EXPECT_EQ(time.UnixSeconds(), 1772319909);
    EXPECT_EQ(time.ToIso(), "2026-03-01T01:05:09.2500000+02:00");
    EXPECT_EQ(DateTime::Parse("1970-01-01 00:00")->Ticks(), 621355968000000000);

    // In POSIX notation a positive number lies west of Greenwich, so XYZ3 is UTC-3 and 23:05 UTC
    // becomes 20:05.
    setenv("TZ", "XYZ3", 1);
    tzset();
    EXPECT_EQ(time.ToLocal().Format("dd/MM HH:mm zzz"), "28/02 20:05 -03:00");

    for (const char* bad : {"", "2026-02-30", "2026-1-1", "2026-01-01T25:00", "2026-01-01T10:00x"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    // Out-of-range sums stop at the last and first day that the type can hold.
    EXPECT_EQ(DateTime::UtcNow().AddSeconds(1e300).Format("yyyyMMdd"), "99991231");
    EXPECT_EQ(DateTime::UtcNow().AddSeconds(-1e300).Format("yyyyMMdd"), "00010101");
}

TEST(Color, ReadsHtmlAndRoundsToBytes) {
    EXPECT_EQ(Color::ParseHtml("#ff8000")->ToColor32(), (Color32{255, 128, 0, 255}));
    // Red is the lowest byte of the packed value and alpha the highest.
    EXPECT_EQ(Color::ParseHtml("#0102037F")->ToColor32(), Color32::FromPacked(0x7F030201));
    for (const char* bad : {"", "ff8000", "#ff80", "#gg8000"}) EXPECT_FALSE(Color::ParseHtml(bad)) << bad;
    // Channels are clamped first; 0.5 × 255 = 127.5 becomes 128.
    EXPECT_EQ(Color(2, -1, 0.5f).ToColor32(), (Color32{255, 0, 128, 255}));
}

}  // namespace
}  // namespace Tessaril::Base
