/*
 * Shapes lines with raqm and draws glyphs with FreeType. Shape picks a face for each grapheme,
 * lets raqm join and order the text, and turns the result into positions in ems. Rasterize takes
 * the typeface and index of such a glyph, loads its outline, then scales, strokes and renders it.
 * Both rely on the face sizes set in the constructor and on the same load flags; if these
 * differed, the drawn glyphs would no longer fit their advances.
 */
#include "engine/text/fonts.hpp"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <raqm.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/text/unicode.hpp"

namespace engine {
namespace {

/// In the order of `Typeface`.
constexpr std::array fontFiles{"Lemonada-Bold.otf", "NotoSansArabic-Bold.ttf", "NotoSans-Bold.ttf"};

/// Text is shaped and its outlines are loaded at one large size, unhinted, and scaled from there.
constexpr int masterSize = 1024;
// FreeType measures in 64ths of a pixel, so an em is 1024 * 64 = 65536 units and an advance of
// 32768 is half an em. Arabic lengths are divided by the same number, which is what makes them
// about 1.12 times as large.
constexpr float unitsPerEm = masterSize * 64.0f;
/// Arabic letters are small for their em; enlarged, they weigh as much as the Latin ones of the same size.
constexpr int arabicMasterSize = 1150;
constexpr int loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

constexpr char32_t leftToRightOverride = 0x202D;
constexpr char32_t rightToLeftOverride = 0x202E;

template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, decltype([](Handle handle) { Release(handle); })>;

bool IsArabicScript(char32_t character) {
    return (character >= 0x0600 && character <= 0x08FF) || (character >= 0xFB50 && character <= 0xFDFF) ||
           (character >= 0xFE70 && character <= 0xFEFC);
}

/// In ems, on each side. The Arabic typeface sets its digits so close that, outlined, the dots of "500" run together.
float ExtraRoom(char32_t character) {
    // Covers both the Arabic-Indic digits and the Persian ones. Three of them in a row become 3 *
    // 2 * 0.035 = 0.21 em wider.
    const bool isDigit = (character >= 0x0660 && character <= 0x0669) || (character >= 0x06F0 && character <= 0x06F9);
    return isDigit ? 0.035f : 0;
}

/// Replaces a glyph through a FreeType call that leaves the original alone.
template <class Glyph, class Conversion>
bool Convert(Glyph& glyph, Conversion conversion) {
    FT_Glyph converted = glyph.get();
    // On failure the glyph is still the old one, and still owned.
    if (conversion(&converted) != 0) return false;
    // A call may hand back the same glyph when there is nothing to convert; resetting to it would
    // free what is still in use.
    if (converted != glyph.get()) glyph.reset(converted);
    return true;
}

}  // namespace

struct Fonts::Library {
    FT_Library freeType = nullptr;  // owns the faces
    std::array<FT_Face, fontFiles.size()> faces{};

    // This also frees the faces, including those opened before a constructor that then threw.
    ~Library() { FT_Done_FreeType(freeType); }

    FT_Face Face(Typeface typeface) const { return faces[static_cast<size_t>(typeface)]; }

    Typeface TypefaceOf(FT_Face face) const {
        return static_cast<Typeface>(std::find(faces.begin(), faces.end(), face) - faces.begin());
    }

    FT_Face Choose(char32_t character, Typeface preferred) const {
        // Arabic characters get this face even where it lacks them, so that a word is not split
        // between faces.
        if (IsArabicScript(character)) return Face(Typeface::Arabic);
        // Index 0 means that a face lacks the character. When no face has it, the plain one draws
        // its missing-glyph sign.
        for (Typeface typeface : {preferred, Typeface::Plain, Typeface::Display})
            if (FT_Get_Char_Index(Face(typeface), character) != 0) return Face(typeface);
        return Face(Typeface::Plain);
    }
};

Fonts::Fonts(const std::filesystem::path& folder) : library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library->freeType) != 0) throw std::runtime_error("cannot start FreeType");
    for (size_t i = 0; i < fontFiles.size(); ++i) {
        const std::string file = (folder / fontFiles[i]).string();
        if (FT_New_Face(library->freeType, file.c_str(), 0, &library->faces[i]) != 0)
            throw std::runtime_error(fmt::format("cannot open the font {}", file));
        FT_Set_Pixel_Sizes(library->faces[i], 0, Typeface(i) == Typeface::Arabic ? arabicMasterSize : masterSize);
    }
}

Fonts::~Fonts() = default;

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view line, Direction direction, Typeface preferred) {
    // The other directions leave the override out, so the bidirectional algorithm orders the line,
    // starting from the paragraph's direction.
    const char32_t override = direction == Direction::AsWritten ? leftToRightOverride : 0;
    return Shape(line, override, direction == Direction::RightToLeft, preferred);
}

std::vector<ShapedGlyph> Fonts::ShapeRun(std::u32string_view run, bool rightToLeft, Typeface preferred) {
    return Shape(run, rightToLeft ? rightToLeftOverride : leftToRightOverride, rightToLeft, preferred);
}

/// With an `override`, which is not drawn, every character goes the paragraph's way.
std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view line, char32_t override, bool rightToLeft,
                                      Typeface preferred) {
    if (line.empty()) return {};

    std::vector<uint32_t> text;
    if (override != 0) text.push_back(override);
    // Raqm's positions count the override, so they are this much ahead of positions in the line.
    const size_t prefix = text.size();
    text.insert(text.end(), line.begin(), line.end());

    const Owned<raqm_t*, raqm_destroy> shaper(raqm_create());
    raqm_set_text(shaper.get(), text.data(), text.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), loadFlags);
    // Gives every character a face to begin with; the override keeps this one, since the loop
    // below covers the line alone.
    raqm_set_freetype_face(shaper.get(), library->Face(preferred));

    // Marks and joiners stay in their letter's face, or they would cut its word in two.
    const std::vector<bool> graphemeStarts = GraphemeStarts(line);
    FT_Face face = nullptr;
    for (size_t i = 0; i < line.size(); ++i) {
        if (graphemeStarts[i]) face = library->Choose(line[i], preferred);
        raqm_set_freetype_face_range(shaper.get(), face, prefix + i, 1);
    }
    if (!raqm_layout(shaper.get())) throw std::runtime_error("cannot shape the text " + EncodeUtf8(line));

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> shaped;
    shaped.reserve(count);
    float pen = 0;
    for (size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = glyphs[i];
        // Drops the override's own empty glyph. One that has an advance stands for real text
        // merged into that cluster; it is kept and counted to the line's first character.
        if (glyph.cluster < prefix && glyph.x_advance == 0) continue;
        const float room = ExtraRoom(text[glyph.cluster]);
        // Room goes on both sides: a digit that advances 0.5 em now advances 0.57, and is drawn
        // 0.035 em further in.
        const float advance = static_cast<float>(glyph.x_advance) / unitsPerEm + 2 * room;
        shaped.push_back({.typeface = library->TypefaceOf(glyph.ftface),
                          .index = glyph.index,
                          .character = static_cast<int>(std::max<size_t>(glyph.cluster, prefix) - prefix),
                          .x = pen + room + static_cast<float>(glyph.x_offset) / unitsPerEm,
                          .y = static_cast<float>(glyph.y_offset) / unitsPerEm,
                          .advance = advance});
        pen += advance;
    }
    return shaped;
}

GlyphBitmap Fonts::Rasterize(Typeface typeface, uint32_t index, float pixelsPerEm, float outline) {
    const FT_Face face = library->Face(typeface);
    FT_Glyph loaded = nullptr;
    // A failure here or further down gives an empty bitmap, which the glyph atlas stores as a
    // glyph without ink.
    if (FT_Load_Glyph(face, index, loadFlags) != 0 || FT_Get_Glyph(face->glyph, &loaded) != 0) return {};
    Owned<FT_Glyph, FT_Done_Glyph> glyph(loaded);

    // A 16.16 fixed-point factor: 32 pixels per em give 32 / 1024 * 65536 = 2048. Arabic outlines
    // are divided by 1024 too and so keep the enlargement that Shape gave their advances.
    const FT_Fixed scale = std::lround(pixelsPerEm / masterSize * 0x10000);
    FT_Matrix matrix{scale, 0, 0, scale};
    FT_Glyph_Transform(glyph.get(), &matrix, nullptr);

    if (outline > 0) {
        FT_Stroker created = nullptr;
        if (FT_Stroker_New(library->freeType, &created) != 0) return {};
        const Owned<FT_Stroker, FT_Stroker_Done> stroker(created);
        // The stroke comes after the scaling, so its radius is in final pixels, again in 64ths:
        // 1.5 pixels are 96.
        FT_Stroker_Set(created, std::lround(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone is taken, which gives a filled, grown glyph rather than a ring.
        if (!Convert(glyph, [&](FT_Glyph* g) { return FT_Glyph_StrokeBorder(g, created, false, false); })) return {};
    }
    if (!Convert(glyph, [](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, false); }))
        return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    GlyphBitmap bitmap{
        drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), {}};
    bitmap.coverage.reserve(std::size_t(bitmap.width) * bitmap.height);
    for (int row = 0; row < bitmap.height; ++row) {
        // A row in FreeType's buffer may be longer than the glyph is wide. Rows are copied without
        // that padding, since the atlas steps through them by width.
        const uint8_t* pixels = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
    }
    return bitmap;
}

}  // namespace engine
