#pragma once

#include <compare>
#include <map>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/draw/texture.hpp"
#include "engine/text/fonts.hpp"

namespace engine {

/// The glyphs that have been drawn lately, at the sizes they were needed in, on one texture. When that is full, a
/// fresh one takes over and the generation changes; the one before stays intact for the frame that still uses it.
class GlyphAtlas {
public:
    struct Key {
        Typeface typeface;
        std::uint32_t index;
        int pixelsPerEm;
        int outlineQuarterPixels;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        const Texture* texture = nullptr;  // null when it has no ink
        Rect box;                          // in ems from the pen, y up
        Rect uv;
    };

    /// The size to rasterize for text of that size on screen: a few steps serve all sizes.
    static int RasterSize(float pixelsPerEm);

    Glyph Find(const Key& key, Fonts& fonts);
    unsigned Generation() const { return generation; }

private:
    Glyph Add(const GlyphBitmap& bitmap, float pixelsPerEm);
    void TurnPage();

    std::map<Key, Glyph> glyphs;
    std::unique_ptr<Texture> page, previousPage;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    unsigned generation = 0;
};

}  // namespace engine
