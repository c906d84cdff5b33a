#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class Typeface : uint8_t { Display, Arabic, Plain };

/// A glyph of a shaped line. Lengths are in ems, from the line's left end on its baseline.
struct ShapedGlyph {
    Typeface typeface;
    uint32_t index;
    int character;  // the first code point that it stands for
    float x, y;
    float advance;
};

/// The coverage of one glyph, rows from the top. `left` and `top` are in pixels from the pen, y up.
struct GlyphBitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

/// The game's typefaces: shapes lines with them and draws their glyphs.
class Fonts {
public:
    enum class Direction {
        LeftToRight,
        RightToLeft,
        /// Strictly in the order written. "84 / 140" would otherwise swap its numbers in Arabic digits.
        AsWritten,
    };

    explicit Fonts(const std::filesystem::path& folder);
    ~Fonts();

    /// Joins and orders one line; the glyphs come from left to right. Arabic script is always set in the Arabic
    /// typeface, and the rest in `preferred` as far as that has the character.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, Direction direction, Typeface preferred);
    /// Joins a run whose characters all go one way, and lays them that way without reordering any.
    std::vector<ShapedGlyph> ShapeRun(std::u32string_view run, bool rightToLeft, Typeface preferred);

    /// With an `outline` (in pixels), the glyph grown by that much all round.
    GlyphBitmap Rasterize(Typeface typeface, uint32_t index, float pixelsPerEm, float outline);

private:
    std::vector<ShapedGlyph> Shape(std::u32string_view line, char32_t override, bool rightToLeft, Typeface preferred);

    struct Library;
    std::unique_ptr<Library> library;
};

}  // namespace engine
