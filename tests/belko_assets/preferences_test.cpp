/*
 * Pins down how arrays, flags, counts and dates are stored as preferences, and what reading gives
 * for missing or damaged values. The array tests compare the raw stored text as well as the value
 * read back, so a change of format fails even where writer and reader still agree. The date tests
 * cover both the UTC form and the local form, the latter under several time zones.
 */
#include <cstdlib>

#include "belko_assets/storage/date_text.hpp"
#include "belko_assets/storage/preference_codec.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "platform/preferences.hpp"
#include "support/game_test.hpp"

namespace {

using engine::DateTime;
using platform::Prefs;
using Texts = std::vector<std::string>;
using PreferenceFormats = SceneTest;

TEST_F(PreferenceFormats, TextArraysCountUtf16CodeUnits) {
    // The part before the first bar depends on the lengths alone: it is the same for all three
    // cases with lengths 2 and 1. The burger counts as 2, being a surrogate pair. Only the first
    // bar separates, so bars within elements survive.
    struct {
        Texts elements;
        std::string stored;
    } cases[] = {{{}, "Aw==|"},
                 {{"ab", "c"}, "AwIB|abc"},
                 {{"", "", ""}, "AwAAAA==|"},
                 {{"a|", "|"}, "AwIB|a||"},
                 {{"🍔", "پ"}, "AwIB|🍔پ"}};
    for (const auto& [elements, stored] : cases) {
        PreferenceCodec::SetStringArray("key", elements);
        EXPECT_EQ(Prefs().GetString("key"), stored);
        // The size passed here does not reshape a stored array: the empty one and the one of three
        // elements come back as they were.
        EXPECT_EQ(PreferenceCodec::GetStringArray("key", "default", 2), elements);
    }
    // For a missing key, the size says how often the default is repeated.
    EXPECT_EQ(PreferenceCodec::GetStringArray("missing", "x", 2), (Texts{"x", "x"}));
}

TEST_F(PreferenceFormats, AnOverlongElementLeavesTheOldArray) {
    const Texts longest{std::string(255, 'x')};
    EXPECT_TRUE(PreferenceCodec::SetStringArray("key", longest));
    // One element of 256 units rejects the whole array, including the short one before it.
    EXPECT_FALSE(PreferenceCodec::SetStringArray("key", {"a", std::string(256, 'x')}));
    EXPECT_EQ(PreferenceCodec::GetStringArray("key"), longest);
}

TEST_F(PreferenceFormats, IntArraysAreLittleEndian) {
    const PrefIntArray wins{"key"};
    wins = {1, -2};
    EXPECT_EQ(Prefs().GetString("key"), "AQEAAAD+////");
    EXPECT_THAT(wins.Get(), testing::ElementsAre(1, -2));
}

TEST_F(PreferenceFormats, DamagedArraysReadAsEmpty) {
    // Among these are a missing bar, nothing before the bar, letters outside Base64, and
    // "AwIB|ab", which is one character short of the valid "AwIB|abc". Every reader gets every
    // text, so a text meant for one type must not pass as the other.
    for (const char* stored : {"", "|abc", "AwIB", "AwIB|ab", "AQEB|ab", "!!!!|ab", "AwEAAAA=", "AQEAAA=="}) {
        Prefs().SetString("key", stored);
        EXPECT_TRUE(PreferenceCodec::GetStringArray("key").empty()) << stored;
        EXPECT_TRUE(PreferenceCodec::GetIntArray("key").empty()) << stored;
        EXPECT_TRUE(PreferenceCodec::GetIntArrayTail("key", 1).elements.empty()) << stored;
    }
}

TEST_F(PreferenceFormats, AnIntArraysTailIsReadFromAnyPlaceInItsText) {
    // Each three bytes are four letters, and an element has four bytes after the one of the type: every way for a
    // tail to begin within a group of letters.
    const PrefIntArray stored{"key"};
    // Tails that skip 0, 1 or 2 elements begin at bytes 1, 5 and 9, which leave the remainders 1,
    // 2 and 0 when divided by three. Sizes up to 7 go through that cycle more than once.
    for (int size = 0; size <= 7; ++size) {
        std::vector<int> whole;
        // Signs alternate, and the positive values after zero have four different bytes, such as
        // 0x02040608 for i = 2, so bytes out of place show up.
        for (int i = 0; i < size; ++i) whole.push_back(i % 2 ? -1000 * i : 0x01020304 * i);
        stored = whole;
        // Goes one past the size, where the tail has to be the whole array.
        for (int count = 0; count <= size + 1; ++count) {
            const auto [elements, read] = PreferenceCodec::GetIntArrayTail("key", std::size_t(count));
            EXPECT_EQ(elements, std::vector(whole.end() - std::min(count, size), whole.end())) << size << ", " << count;
            // The second result is the size of the whole array, whatever the tail: 5 for a tail of
            // 2 out of 5.
            EXPECT_EQ(read, std::size_t(size));
        }
    }
    Prefs().SetString("key", "AwEAAAACAAAA");  // a text array's type
    EXPECT_TRUE(PreferenceCodec::GetIntArrayTail("key", 1).elements.empty());
    EXPECT_TRUE(PreferenceCodec::GetIntArrayTail("missing", 1).elements.empty());
}

TEST_F(PreferenceFormats, OnlyOneIsTrue) {
    const PrefBool flag{"key", true};
    EXPECT_TRUE(flag.Get());
    // The default of true no longer counts once something is stored, and 2 does not pass for true.
    Prefs().SetInt("key", 2);
    EXPECT_FALSE(flag.Get());
}

TEST_F(PreferenceFormats, StoredCountsStayAtTheEndsOfTheirRange) {
    constexpr int highest = std::numeric_limits<int>::max(), lowest = std::numeric_limits<int>::min();
    const PrefInt count{"count"};
    // The first two sums would leave the range of int and stay at its end. The third has both
    // extremes as operands but fits, so it must come out exact.
    const struct {
        int stored, added, expected;
    } cases[] = {{highest, 1, highest}, {lowest, -1, lowest}, {highest, lowest, -1}, {5, -7, -2}};
    for (const auto [stored, added, expected] : cases) {
        count = stored;
        count += added;
        EXPECT_EQ(count.Get(), expected) << stored << " + " << added;
    }
    // Subtraction and increment are operators of their own, so each is run against an end of the
    // range too.
    count = lowest;
    count -= 1;
    EXPECT_EQ(count.Get(), lowest);
    count = highest;
    ++count;
    EXPECT_EQ(count.Get(), highest);
}

TEST(DateText, IsMonthFirstAndFallsBackToDayFirst) {
    using namespace BelkoAssets::Utilities;
    // The fraction is cut and not rounded: 9.9 seconds are written as 09.
    EXPECT_EQ(FormatDate(DateTime(2026, 2, 8, 2, 34, 9).AddSeconds(0.9)), "02/08/2026 02:34:09Z");
    EXPECT_EQ(FormatDate(DateTime()), "01/01/0001 00:00:00Z");
    EXPECT_EQ(FormatLocalDate(DateTime(2026, 2, 8)), "02/08/2026 00:00:00");
    EXPECT_EQ(ParseDate("02/08/2026 02:34:09Z"), DateTime(2026, 2, 8, 2, 34, 9));
    // 18 cannot be a month, so the day is taken first. The 02/08 above fits both orders and is
    // read as 8 February.
    EXPECT_EQ(ParseDate("18.12.2026 02:34:09Z"), DateTime(2026, 12, 18, 2, 34, 9));
    // 13/13 fits neither order, and anything left over after a valid date, even a second Z,
    // refuses the text.
    for (const char* text : {"", "Z", "soon", "13/13/2026 00:00:00Z", "02/08/2026 02:34:09 and more",
                             "02/08/2026 02:34:09ZZ", "2026-02-08Z"})
        EXPECT_EQ(ParseDate(text), std::nullopt) << text;
}

// Saves from before moments were zone-free hold local ones, which mean the moment that the zone showed so.
TEST(DateText, ALocalMomentOfAnOlderSaveIsReadInTheCurrentZone) {
    using namespace BelkoAssets::Utilities;
    const char* home = std::getenv("TZ");
    // Copied before the zone changes, because the text behind the pointer from getenv may not
    // outlast a change to the environment.
    const std::string homeZone = home ? home : "";
    // Tehran is 3:30 ahead of UTC, so 13:30 there is 10:00. Los Angeles is 8 hours behind in
    // December, and Berlin 2 ahead in July, which covers summer time.
    const struct {
        const char* zone;
        DateTime local, utc;
    } cases[] = {
        {"Asia/Tehran", {2026, 12, 26, 13, 30}, {2026, 12, 26, 10}},
        {"America/Los_Angeles", {2026, 12, 26, 2}, {2026, 12, 26, 10}},
        {"Europe/Berlin", {2027, 7, 1, 12}, {2027, 7, 1, 10}},
    };
    for (const auto& test : cases) {
        engine::WallClock::SetZone(test.zone);
        EXPECT_EQ(ParseDate(FormatLocalDate(test.local)), test.utc) << test.zone;
        // The text with a Z is in UTC, so the zone set above must not shift it.
        EXPECT_EQ(ParseDate(FormatDate(test.utc)), test.utc) << test.zone;
    }
    // A failed EXPECT does not end the test, so the zone is put back for later tests even then. A
    // variable that was not set before is removed again.
    home ? setenv("TZ", homeZone.c_str(), 1) : unsetenv("TZ");
    tzset();
}

}  // namespace
