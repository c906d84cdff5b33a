#include "engine/text/text_layout.hpp"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

#include "engine/text/unicode.hpp"

namespace engine {
namespace {

/// In ems. A line's own height is that of its letters, so that a label centres on what the eye sees.
struct LineMetrics {
    float baseline, pitch;
    float height = 1;
};
constexpr LineMetrics latinMetrics{0.84f, 1.3f};
constexpr LineMetrics arabicMetrics{0.79f, 1.5f};
/// Persian and Arabic digits are slight, and have no tails: on their own they are set larger, in the same height.
constexpr LineMetrics arabicNumberMetrics{0.76f, 1.2f, 0.84f};

LineMetrics MetricsOf(std::u32string_view text, bool readerIsRightToLeft) {
    if (!readerIsRightToLeft) return latinMetrics;
    const auto isLetter = [](char32_t c) { return IsRightToLeftLetter(c) || (IsLeftToRightLetter(c) && c != U'x'); };
    return std::ranges::any_of(text, isLetter) ? arabicMetrics : arabicNumberMetrics;
}

constexpr float shrinkStep = 0.96f;
constexpr float tolerance = 0.01f;  // canvas units

struct Span {
    size_t begin, end;
    Fonts::Direction direction;
};

Fonts::Direction DirectionOf(std::u32string_view paragraph, bool readerIsRightToLeft) {
    const auto firstRightToLeft = std::ranges::find_if(paragraph, IsRightToLeftLetter);
    if (firstRightToLeft == paragraph.end()) return Fonts::Direction::AsWritten;
    const bool leads = std::none_of(paragraph.begin(), firstRightToLeft, IsLeftToRightLetter);
    return readerIsRightToLeft || leads ? Fonts::Direction::RightToLeft : Fonts::Direction::LeftToRight;
}

/// Shapes a text once to learn how wide its characters are; it can then be broken at any width cheaply.
class LineBreaker {
public:
    LineBreaker(std::u32string_view text, bool rightToLeft, Fonts& fonts)
        : text(text),
          fonts(fonts),
          typeface(rightToLeft ? Typeface::Arabic : Typeface::Display),
          graphemeStarts(GraphemeStarts(text)),
          offsets(text.size() + 1) {
        for (size_t begin = 0; begin <= text.size();) {
            const size_t end = std::min(text.find(U'\n', begin), text.size());
            const Span span{begin, end, DirectionOf(text.substr(begin, end - begin), rightToLeft)};
            paragraphs.push_back({span, ShapeAfresh(span)});
            for (const ShapedGlyph& glyph : paragraphs.back().glyphs) offsets[glyph.character + 1] += glyph.advance;
            begin = end + 1;
        }
        std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
    }

    /// Lines end at spaces. A word wider than `width` sticks out, unless `splitWords`.
    std::vector<Span> Break(float width, bool splitWords) const {
        std::vector<Span> lines;
        for (const Paragraph& paragraph : paragraphs) {
            Span rest = paragraph.span;
            do {
                lines.push_back({rest.begin, EndOfLine(rest, width, splitWords), rest.direction});
                rest.begin = std::min(text.find_first_not_of(U' ', lines.back().end), rest.end);
            } while (rest.begin < rest.end);
        }
        return lines;
    }

    float Width(size_t begin, size_t end) const { return offsets[end] - offsets[begin]; }

    std::vector<ShapedGlyph> Shape(const Span& line) {
        Paragraph& paragraph = *std::ranges::find_if(
            paragraphs, [&](const Paragraph& p) { return p.span.begin <= line.begin && line.end <= p.span.end; });
        if (paragraph.span.begin == line.begin && paragraph.span.end == line.end) return paragraph.glyphs;
        if (line.direction == Fonts::Direction::AsWritten) return ShapeAfresh(line);
        return ShapeInOrderOf(paragraph, line);
    }

private:
    struct Paragraph {
        Span span;
        std::vector<ShapedGlyph> glyphs;
        /// Its characters' bidirectional types and levels, found once a line of it needs them.
        std::vector<FriBidiCharType> types;
        std::vector<FriBidiLevel> levels;
        FriBidiParType direction = FRIBIDI_PAR_LTR;
    };

    void FindLevels(Paragraph& paragraph) const {
        const std::u32string_view characters =
            text.substr(paragraph.span.begin, paragraph.span.end - paragraph.span.begin);
        const std::vector<FriBidiChar> string(characters.begin(), characters.end());
        const auto length = static_cast<FriBidiStrIndex>(string.size());
        std::vector<FriBidiBracketType> brackets(string.size());
        paragraph.types.resize(string.size());
        paragraph.levels.resize(string.size());
        fribidi_get_bidi_types(string.data(), length, paragraph.types.data());
        fribidi_get_bracket_types(string.data(), length, paragraph.types.data(), brackets.data());
        paragraph.direction =
            paragraph.span.direction == Fonts::Direction::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
        if (fribidi_get_par_embedding_levels_ex(paragraph.types.data(), brackets.data(), length, &paragraph.direction,
                                                paragraph.levels.data()) == 0)
            std::ranges::fill(paragraph.levels, paragraph.direction == FRIBIDI_PAR_RTL ? 1 : 0);
    }

    /// A part of a paragraph is ordered by the levels of the whole, so that it reads as it would on one line: only
    /// the line's own runs are reordered, and each is then joined on its own.
    std::vector<ShapedGlyph> ShapeInOrderOf(Paragraph& paragraph, const Span& line) const {
        if (paragraph.levels.empty()) FindLevels(paragraph);
        const size_t offset = line.begin - paragraph.span.begin, length = line.end - line.begin;
        std::vector<FriBidiLevel> levels = paragraph.levels;  // the line's trailing spaces take the paragraph's level
        std::vector<FriBidiStrIndex> order(levels.size());    // the visual order's characters, from the left
        std::iota(order.begin(), order.end(), 0);
        if (fribidi_reorder_line(0, paragraph.types.data(), static_cast<FriBidiStrIndex>(length),
                                 static_cast<FriBidiStrIndex>(offset), paragraph.direction, levels.data(), nullptr,
                                 order.data()) == 0)
            return ShapeAfresh(line);

        std::vector<ShapedGlyph> glyphs;
        float pen = 0;
        for (size_t i = offset; i < offset + length;) {
            // A run: neighbours on screen that are neighbours in the text, and of one level.
            const FriBidiStrIndex first = order[i];
            const bool rightToLeft = FRIBIDI_LEVEL_IS_RTL(levels[first]);
            const int step = rightToLeft ? -1 : 1;
            size_t end = i + 1;
            while (end < offset + length && order[end] == order[end - 1] + step && levels[order[end]] == levels[first])
                ++end;
            const size_t begin = paragraph.span.begin + static_cast<size_t>(rightToLeft ? order[end - 1] : first);
            const Span run{begin, begin + (end - i), line.direction};
            const float start = pen;
            for (ShapedGlyph glyph :
                 fonts.ShapeRun(text.substr(run.begin, run.end - run.begin), rightToLeft, typeface)) {
                glyph.character += static_cast<int>(run.begin);
                glyph.x += start;
                pen += glyph.advance;
                glyphs.push_back(glyph);
            }
            i = end;
        }
        return glyphs;
    }

    std::vector<ShapedGlyph> ShapeAfresh(const Span& span) const {
        auto glyphs = fonts.Shape(text.substr(span.begin, span.end - span.begin), span.direction, typeface);
        for (ShapedGlyph& glyph : glyphs) glyph.character += static_cast<int>(span.begin);
        return glyphs;
    }

    size_t EndOfLine(const Span& rest, float width, bool splitWords) const {
        if (Width(rest.begin, rest.end) <= width) return rest.end;
        const auto endsWord = [&](size_t i) { return i == rest.end || (text[i] == U' ' && text[i - 1] != U' '); };
        const auto endsGrapheme = [&](size_t i) { return i == rest.end || graphemeStarts[i]; };
        const size_t end = LastThatFits(rest, width, endsWord);
        return splitWords && Width(rest.begin, end) > width ? LastThatFits(rest, width, endsGrapheme) : end;
    }

    /// The last possible end that fits; the first one when none does.
    template <class Predicate>
    size_t LastThatFits(const Span& rest, float width, Predicate isEnd) const {
        size_t best = rest.begin;
        for (size_t i = rest.begin + 1; i <= rest.end; ++i) {
            if (!isEnd(i)) continue;
            if (best != rest.begin && Width(rest.begin, i) > width) break;
            best = i;
        }
        return best;
    }

    std::u32string_view text;
    Fonts& fonts;
    Typeface typeface;
    std::vector<bool> graphemeStarts;
    std::vector<float> offsets;  // the width of everything before each code point
    std::vector<Paragraph> paragraphs;
};

}  // namespace

TextLayout TextLayout::Of(std::u32string_view text, const Options& options, Fonts& fonts) {
    LineBreaker breaker(text, options.rightToLeft, fonts);
    const LineMetrics metrics = MetricsOf(text, options.rightToLeft);
    const float pitch = metrics.pitch * options.lineSpacing;

    TextLayout layout;
    std::vector<Span> spans;
    for (layout.size = options.size / metrics.height;;
         layout.size = std::max(layout.size * shrinkStep, options.minSize)) {
        const bool isSmallest = layout.size <= std::max(options.minSize, 1.0f);
        spans = breaker.Break(options.wrap ? (options.width + tolerance / 2) / layout.size : unbounded, isSmallest);
        layout.width = 0;
        for (const Span& span : spans)
            layout.width = std::max(layout.width, breaker.Width(span.begin, span.end) * layout.size);
        layout.height = (metrics.height + pitch * static_cast<float>(spans.size() - 1)) * layout.size;
        layout.overflows = layout.width > options.width + tolerance || layout.height > options.height + tolerance;
        if (!layout.overflows || isSmallest) break;
    }
    if (text.empty()) layout.overflows = false;

    float baseline = metrics.baseline;
    for (const Span& span : spans) {
        Line line{static_cast<int>(span.begin),
                  static_cast<int>(span.end),
                  0,
                  baseline * layout.size,
                  span.direction == Fonts::Direction::RightToLeft,
                  breaker.Shape(span)};
        for (const ShapedGlyph& glyph : line.glyphs) line.width += glyph.advance * layout.size;
        layout.lines.push_back(std::move(line));
        baseline += pitch;
    }
    return layout;
}

}  // namespace engine
