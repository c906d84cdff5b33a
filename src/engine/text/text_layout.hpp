#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/text/fonts.hpp"

namespace engine {

/// A text broken into lines that fit a box, each line shaped and put in visual order.
struct TextLayout {
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    struct Options {
        float width = unbounded, height = unbounded;
        /// The text takes the largest size from `size` down to `minSize` at which it fits.
        float size = 40, minSize = 40;
        float lineSpacing = 1;
        bool wrap = false;
        /// Whether the reader's language runs right to left.
        bool rightToLeft = false;
    };

    struct Line {
        int begin = 0, end = 0;  // code points, without the spaces at which it was broken
        float width = 0;
        float baseline = 0;  // below the top of the text
        bool isRightToLeft = false;
        std::vector<ShapedGlyph> glyphs;
    };

    static TextLayout Of(std::u32string_view text, const Options& options, Fonts& fonts);

    std::vector<Line> lines;
    float size = 0;
    float width = 0, height = 0;
    /// Even the smallest size does not fit.
    bool overflows = false;
};

}  // namespace engine
