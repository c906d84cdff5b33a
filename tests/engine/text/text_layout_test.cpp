/*
 * Lays out text in Latin, Persian and Arabic and checks letter joining, reading order, line
 * breaks, shrinking and the choice of typeface. Most tests go through VisualOrder, which turns a
 * layout back into a plain string as seen from left to right, so that expectations can be written
 * as text. Widths are measured with a first layout instead of being written down, which keeps the
 * tests apart from the fonts' exact sizes. The last test splits a string into graphemes and needs
 * no fonts.
 */
#include "engine/text/text_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/application.hpp"
#include "engine/data/content.hpp"
#include "engine/text/unicode.hpp"

namespace engine {
namespace {

class Typesetting : public testing::Test {
protected:
    TextLayout Lay(std::u32string_view text, const TextLayout::Options& options) {
        return TextLayout::Of(text, options, fonts);
    }

    /// The characters of each line as they stand from left to right, with "|" between the lines.
    std::string VisualOrder(std::u32string_view text, const TextLayout::Options& options) {
        std::u32string visual;
        for (const TextLayout::Line& line : Lay(text, options).lines) {
            int previous = -1;
            // A character that was shaped into several glyphs in a row, such as a letter and its
            // dots, is written once.
            for (const ShapedGlyph& glyph : line.glyphs)
                if (std::exchange(previous, glyph.character) != glyph.character) visual += text[glyph.character];
            visual += U'|';
        }
        // Takes off the bar after the last line. The layout must have at least one line, since an
        // empty string has nothing to take off.
        visual.pop_back();
        return EncodeUtf8(visual);
    }

    // Returns the glyph that the character gets among its neighbours, which shows its joined form.
    // Zero, the index that fonts keep for a missing glyph, also stands for a character that got
    // none.
    std::uint32_t GlyphOf(std::u32string_view text, int character) {
        for (const ShapedGlyph& glyph : fonts.Shape(text, Fonts::Direction::RightToLeft, Typeface::Arabic))
            if (glyph.character == character) return glyph.index;
        return 0;
    }

    // The application comes before the fonts, so it is there when their folder is asked for and
    // outlives them.
    Application application{{}};
    Fonts fonts{Content::ShareFolder() / "fonts"};
};

TEST_F(Typesetting, JoinsLettersExceptAcrossAHalfSpace) {
    const std::uint32_t alone = GlyphOf(U"م", 0), first = GlyphOf(U"ممم", 0), middle = GlyphOf(U"ممم", 1),
                        last = GlyphOf(U"ممم", 2);
    // Five different values mean that the four forms differ from one another and that none is the
    // missing glyph.
    EXPECT_EQ((std::set{0u, alone, first, middle, last}).size(), 5u);
    // The half space is character 2. The letter before it ends a group and the one after it,
    // character 3, starts a new one.
    EXPECT_EQ(GlyphOf(U"مم\u200Cمم", 1), last);
    EXPECT_EQ(GlyphOf(U"مم\u200Cمم", 3), first);
}

// Mixed strings are spelled by code point, because an editor would reorder them on screen.
TEST_F(Typesetting, OrdersMixedTextForItsReader) {
    // The third and fourth cases are the same text, and the flag alone decides which side it
    // starts on. The last two have no letters and keep the order they were written in, although
    // right to left is asked for.
    struct {
        std::u32string_view text;
        bool rightToLeft;
        std::string_view visual;
    } cases[] = {
        {U"\u062F\u0631 ab cd \u0648!", true, "!\u0648 ab cd \u0631\u062F"},
        {U"\u062F \u06F1\u06F2 \u0631", true, "\u0631 \u06F1\u06F2 \u062F"},
        {U"ab \u062F\u0631", true, "\u0631\u062F ab"},
        {U"ab \u062F\u0631", false, "ab \u0631\u062F"},
        {U"\u0668 / \u0661\u0664", true, "\u0668 / \u0661\u0664"},
        {U"+\u06F5", true, "+\u06F5"},
    };
    for (const auto& [text, rightToLeft, visual] : cases)
        EXPECT_EQ(VisualOrder(text, {.rightToLeft = rightToLeft}), visual);
}

TEST_F(Typesetting, BreaksLinesBeforeOrderingThem) {
    // One unit more than the first two words need, so rounding cannot push the second one down.
    // The line then breaks before the third word, which must not be drawn into the first line by
    // its Latin neighbour.
    const float width = Lay(U"\u062F\u0631 abc", {.rightToLeft = true}).width + 1;
    EXPECT_EQ(VisualOrder(U"\u062F\u0631 abc def \u0648", {.width = width, .wrap = true, .rightToLeft = true}),
              "abc \u0631\u062F|\u0648 def");
}

// A line's order comes from its whole paragraph: alone, a line of digits would read as a left-to-right text.
TEST_F(Typesetting, AWrappedLineKeepsTheOrderThatItHasOnOneLine) {
    struct {
        std::u32string_view first, rest;
    } cases[] = {
        {U"\u0645\u0631\u062D\u0644\u0647", U"\u06F9-\u06F1"},              // a level, in Persian digits
        {U"\u0627\u0644\u0645\u0631\u062D\u0644\u0629", U"\u0669-\u0661"},  // and in Arabic ones
        {U"\u0627\u0633\u062A\u0644\u0645", U"\u00D7\u0663"},               // a count
        {U"\u0645\u0648\u062C\u0648\u062F\u06CC:", U"\u06F1\u06F2\u06F0"},  // an amount
        {U"\u062A\u0627", U"\u06F1\u06F2:\u06F0\u06F5"},                    // a time
    };
    for (const auto& [first, rest] : cases) {
        const std::u32string text = std::u32string(first) + U" " + std::u32string(rest);
        const std::string oneLine = VisualOrder(text, {.rightToLeft = true});
        // Wide enough for the longer part but not for both with a space between them, which forces
        // exactly one break.
        const float width =
            std::max(Lay(first, {.rightToLeft = true}).width, Lay(rest, {.rightToLeft = true}).width) + 1;
        const std::string wrapped = VisualOrder(text, {.width = width, .wrap = true, .rightToLeft = true});
        const std::size_t bar = wrapped.find('|');
        // Stops here without a single bar, since the cuts below depend on its position.
        ASSERT_EQ(std::ranges::count(wrapped, '|'), 1) << wrapped;
        // Reading from the right, the second line's words stand to the left of the first's when
        // all is on one line, so the lines are joined in reverse.
        EXPECT_EQ(wrapped.substr(bar + 1) + " " + wrapped.substr(0, bar), oneLine);
    }
}

TEST_F(Typesetting, WrapsAtSpacesAndSplitsAWordOnlyAsALastResort) {
    // Room for six letters and a space. A seventh letter in place of the space is too wide.
    const TextLayout::Options options{.width = Lay(U"ooo ooo", {}).width + 1, .wrap = true};
    // The spaces at the break disappear, while the empty line between the two newlines is kept.
    EXPECT_EQ(VisualOrder(U"ooo ooo   oo\n\no", options), "ooo ooo|oo||o");
    // The long word first moves to a line of its own, and is split after six letters because it
    // does not fit there either.
    EXPECT_EQ(VisualOrder(U"o oooooooo", options), "o|oooooo|oo");

    TextLayout::Options shrinking = options;
    shrinking.minSize = 20;
    // Once the text may shrink, that comes before splitting: eight letters fit the room at about
    // three quarters of the size, well above the smallest.
    EXPECT_EQ(VisualOrder(U"oooooooo", shrinking), "oooooooo");
}

TEST_F(Typesetting, ShrinksNoMoreThanItMustAndOwnsUpToOverflowing) {
    // Measured at the default size, 40, so a share of this width asks for the same share of 40:
    // three quarters gives 30.
    const float width = Lay(U"Upgrade", {}).width;
    struct {
        float width, height, size;
        bool overflows;
    } cases[] = {
        {width, 40, 40, false}, {width * 0.75f, 40, 30, false}, {width, 25, 25, false}, {width * 0.4f, 40, 20, true}};
    // The last case would need 40 * 0.4 = 16, below the smallest size of 20, so it stays at 20 and
    // overflows. Elsewhere a result may be up to 5 % smaller than the ideal.
    for (const auto& test : cases) {
        const TextLayout layout = Lay(U"Upgrade", {.width = test.width, .height = test.height, .minSize = 20});
        EXPECT_LE(layout.size, test.size);
        EXPECT_GT(layout.size, test.size * 0.95f);
        EXPECT_EQ(layout.overflows, test.overflows);
    }
}

TEST_F(Typesetting, FindsEveryCharacterInSomeTypeface) {
    for (const bool rightToLeft : {false, true}) {
        const TextLayout layout = Lay(U"Aگ۴ 7%×Ж…«؟»", {.rightToLeft = rightToLeft});
        for (const ShapedGlyph& glyph : layout.lines[0].glyphs) {
            EXPECT_NE(glyph.index, 0u) << "character " << glyph.character;
            // Characters 1 and 2 are a Persian letter and a Persian digit, which belong to the
            // Arabic typeface in either direction.
            if (glyph.character == 1 || glyph.character == 2) EXPECT_EQ(glyph.typeface, Typeface::Arabic);
        }
    }
}

TEST(Graphemes, KeepMarksWithTheirLettersAndSurviveBadBytes) {
    // A combining mark stays with the letter before it, and a byte that is not valid UTF-8 becomes
    // an entry of its own, without harming what follows.
    const std::vector<std::string_view> expected{"e\u0301", "\u0628\u064E", "\xff", "!"};
    EXPECT_EQ(Graphemes("e\u0301\u0628\u064E\xff!"), expected);
}

}  // namespace
}  // namespace engine
