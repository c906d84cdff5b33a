/*
 * Turns a term or raw text into placed glyphs and draws them, doing each stage only when something
 * it depends on has changed. Resolved produces code points and colours, LaidOut shapes them into
 * lines for the current box, and PlaceGlyphs fetches glyph images for the current pixel size. The
 * results live in `prepared`, and a redo of one stage makes the later ones stale. Setters mostly
 * just mark the first stage stale, so the work waits for a draw or a measurement, except where the
 * width must follow the text. Alignment and colours are read while drawing and need no stage
 * redone.
 */
#include "engine/text/text.hpp"

#include <fmt/format.h>

#include "engine/core/cost.hpp"
#include "engine/core/object.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/slot.hpp"
#include "engine/data/content.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"
#include "engine/draw/painter.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/markup.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/text/unicode.hpp"

namespace engine {
namespace {

const Registration<Text> registration;

constexpr float defaultMinSizeRatio = 0.55f;
constexpr float houseOutlineInEms = 0.1f;

struct Typesetter {
    Fonts fonts{Content::ShareFolder() / "fonts"};
    GlyphAtlas atlas;
};

// Weighs the channels by how bright they look: pure green gives 0.59 and counts as light, pure red
// gives 0.3 and does not.
bool IsLight(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.55f;
}

float BoundOf(float length) {
    return length > 0 ? length : TextLayout::unbounded;
}

/// A character takes about as long to shape and to draw for the first time as so many pixels of a picture take to
/// load.
constexpr std::size_t pixelsPerCharacter = 2048;

/// Follows an object's scale upwards and in octaves only, so that a pop or a squash needs no size of its own.
float RasterPixelsPerUnit(const Painter& painter) {
    // The 1.25 leaves some slack before the next octave: a scale of 1.25 still gives 1x, 1.3 gives
    // 2x, and anything above 2.5 gives 4x. The lower clamp keeps a shrunken object at 1x.
    const float scale = std::clamp(painter.PixelsPerUnit() / Screen::PixelsPerUnit(), 1.0f, 4.0f);
    return Screen::PixelsPerUnit() * std::exp2(std::ceil(std::log2(scale / 1.25f)));
}

}  // namespace

/// What has been worked out from the fields, in three stages that are each redone only when stale.
struct Text::Prepared {
    struct PlacedGlyph {
        GlyphAtlas::Glyph glyph;  // its box is in canvas units from its line's origin
        std::size_t line;
        int character;
        bool isOutline;
    };
    // What the glyph images depend on. Whole numbers make the comparison exact, so tiny changes in
    // scale that round alike cause no new placing.
    struct Raster {
        int pixelsPerEm, outlineQuarterPixels;
        unsigned generation;
        bool operator==(const Raster&) const = default;
    };

    // Zero marks the characters as stale, which relies on Localization::Revision() not being 0.
    unsigned languageRevision = 0;
    std::u32string codePoints;
    // For an e, a combining accent and an x this holds 0, 0, 1, 2. The extra last entry lets the
    // end of a line be looked up like its beginning.
    std::vector<int> characterOf;              // for each code point, and one past the last
    std::vector<std::optional<Color>> colors;  // for each character

    // The box that `layout` was made for; empty when the layout is stale.
    std::optional<Vec2> box;
    TextLayout layout;

    std::optional<Raster> raster;
    std::vector<PlacedGlyph> glyphs;

    Raster RasterAt(float pixelsPerUnit, float outlineInEms) const;
};

// Defined here because the unique_ptr needs the complete Prepared to destroy it.
Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Schema& schema) {
    schema.Field("term", term);
    schema.Field("text", text);
    schema.Field("parameters", parameters);
    schema.Field("size", size);
    schema.Field("minSize", minSize);
    schema.Field("align", align);
    schema.Field("verticalAlign", verticalAlign);
    schema.Field("outline", outline);
    schema.Field("outlineColor", outlineColor);
    schema.Field("lineSpacing", lineSpacing);
    schema.Field("wrap", wraps);
    schema.Field("localDigits", hasLocalDigits);
    schema.Field("tags", hasTags);
    schema.Field("fitWidth", fitsWidth);
    schema.Field("maxWidth", maxWidth);
    Graphic::Describe(schema);
    schema.Action("SetTerm", &Text::SetTerm);
}

void Text::OnCreate() {
    if (!fitsWidth) return;
    // Other texts notice a new language by its revision when they are next drawn or measured. This
    // one must react at once, since its width affects its neighbours.
    Localization::Changed().Add(this, &Text::FitWidth);
    FitWidth();
}

void Text::SetTerm(const Term& value) {
    if (term == value && text.empty()) return;
    term = value;
    text.clear();
    Invalidate();
}

void Text::SetText(std::string_view value) {
    if (!term && text == value) return;
    term = {};
    text = value;
    Invalidate();
}

void Text::SetNumber(long value) {
    SetText(fmt::format_int(value).c_str());
}

void Text::SetParameter(const std::string& name, std::string_view value) {
    const auto [parameter, isNew] = parameters.try_emplace(name);
    // A new parameter counts as a change even with an empty value, because until now its place was
    // shown as written.
    if (!isNew && parameter->second == value) return;
    parameter->second = value;
    Invalidate();
}

void Text::SetParameter(const std::string& name, long value) {
    SetParameter(name, fmt::format_int(value).c_str());
}

void Text::SetFontSize(float value) {
    if (size == value) return;
    size = value;
    Invalidate();
}

void Text::SetCharacterColor(int index, Color value) {
    // Written into the prepared state, so the next resolving discards it. No glyphs need placing
    // again, as Draw reads the colours each time. An index out of range throws.
    Resolved().colors.at(index) = value;
}

std::string Text::GetText() const {
    return term ? term.Translate(parameters) : Localization::FillParameters(text, parameters);
}

std::string Text::ShownText() const {
    return EncodeUtf8(Resolved().codePoints);
}

int Text::CharacterCount() const {
    return int(Resolved().colors.size());
}

std::vector<Text::Line> Text::Lines() const {
    const Prepared& state = LaidOut();
    std::vector<Line> lines;
    for (const TextLayout::Line& line : state.layout.lines)
        lines.push_back({state.characterOf[line.begin], state.characterOf[line.end] - state.characterOf[line.begin]});
    return lines;
}

bool Text::Overflows() const {
    return LaidOut().layout.overflows;
}

Rect Text::TextArea() const {
    const TextLayout& layout = LaidOut().layout;
    // Adding the baseline back undoes its subtraction in LineOrigin and leaves the top of the
    // whole block. The layout must have at least one line.
    const float top = LineOrigin(0).y + layout.lines[0].baseline;
    // Starts inside out horizontally, so that the first line sets both sides.
    Rect area{{TextLayout::unbounded, top - layout.height}, {-TextLayout::unbounded, top}};
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
        const float left = LineOrigin(line).x;
        area.min.x = std::min(area.min.x, left);
        area.max.x = std::max(area.max.x, left + layout.lines[line].width);
    }
    return area;
}

Vec2 Text::EndPosition() const {
    const Prepared& state = LaidOut();
    const TextLayout& layout = state.layout;
    // The last line decides by its own direction, whatever the language: a right-to-left line ends
    // at its left edge.
    const bool endsOnTheLeft = layout.lines.back().isRightToLeft;
    return {LineOrigin(layout.lines.size() - 1).x + (endsOnTheLeft ? 0 : layout.lines.back().width),
            TextArea().min.y + layout.size / 2};
}

Rect Text::Bounds() const {
    const Rect area = Owner().Area();
    return area.IsEmpty() ? TextArea() : area;
}

void Text::Draw(const Painter& painter) {
    if (color.a <= 0 || (!term && text.empty())) return;
    const Rect bounds = Bounds();
    // Grown by the font size, since glyphs and outlines may reach past the rectangle.
    if (!painter.VisibleArea().Overlaps(bounds.Grown(size))) return;
    if (const float pixelsPerUnit = RasterPixelsPerUnit(painter); !IsReady(pixelsPerUnit)) {
        // Asked before any shaping or drawing of new glyphs. When refused, nothing is drawn this
        // time and the next Draw asks again.
        if (!painter.MayLoad(Resolved().codePoints.size() * pixelsPerCharacter, color)) return;
        PlaceGlyphs(pixelsPerUnit);
    }

    // Whole rows are mirrored for right-to-left readers; the letters in them must not be.
    const bool isMirrored = Owner().World().Determinant() < 0;
    // Sends x to 2c - x, so with the centre at 50 a point at 30 goes to 70. This second flip
    // cancels the one in the object's world matrix and keeps the text in its place.
    const Painter upright = painter.Within(isMirrored ? Matrix{{-1, 0}, {0, 1}, {2 * bounds.Center().x, 0}} : Matrix{});

    std::size_t line = 0;
    Vec2 origin = LineOrigin(line);
    for (const Prepared::PlacedGlyph& placed : prepared->glyphs) {
        // Skips instead of stopping, because the glyphs are not in character order: the outlines
        // of all lines come before the first fill.
        if (visibleCharacters >= 0 && placed.character >= visibleCharacters) continue;
        // The origin is worked out once per run of glyphs on a line. It also goes back to the
        // first line when the fills follow the outlines.
        if (placed.line != line) origin = LineOrigin(line = placed.line);
        const std::optional<Color>& own = prepared->colors[placed.character];
        const Color fill = own ? own->WithAlpha(own->a * color.a) : color;
        const auto& [texture, box, uv] = placed.glyph;
        upright.Quad(texture, {box.min + origin, box.max + origin}, uv,
                     placed.isOutline ? outlineColor.WithAlpha(outlineColor.a * fill.a) : fill);
    }
}

void Text::Invalidate() {
    // Only the first stage is marked; resolving it then resets `box`, and the new layout resets
    // `raster`.
    if (prepared) prepared->languageRevision = 0;
    if (fitsWidth) FitWidth();
}

void Text::FitWidth() {
    const TextLayout& layout = LaidOut().layout;
    // Leaves room for the outline on both sides, at the size the text really got: a width of 100
    // at size 40 with a 0.1 em outline gives 100 + 2 * 0.1 * 40 = 108.
    Owner().SetSize({layout.width + 2 * OutlineInEms() * layout.size, Owner().Size().y});
}

Markup Text::Prepare(const std::string& text) const {
    // Digits change while the tags are still in the text, which works because FixRightToLeft
    // leaves those in colour tags alone.
    const std::string source = hasLocalDigits ? Localization::FixRightToLeft(text) : text;
    return hasTags ? Markup::Parse(source) : Markup::Plain(source);
}

Text::Prepared& Text::Resolved() const {
    if (!prepared) prepared = std::make_unique<Prepared>();
    Prepared& state = *prepared;
    if (state.languageRevision == Localization::Revision()) return state;

    Markup markup = Prepare(GetText());
    const std::vector<bool> starts = GraphemeStarts(markup.characters);
    state.characterOf.clear();
    state.colors.clear();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // A grapheme takes the colour of its first code point, even if a tag begins in the middle
        // of it.
        if (starts[i]) state.colors.push_back(markup.colors[i]);
        state.characterOf.push_back(int(state.colors.size()) - 1);
    }
    state.characterOf.push_back(int(state.colors.size()));
    state.codePoints = std::move(markup.characters);
    state.languageRevision = Localization::Revision();
    state.box.reset();
    return state;
}

Vec2 Text::Box() const {
    // With fitWidth the bound is maxWidth and not the object's width, which is itself set from the
    // layout and would otherwise feed back into it.
    return {fitsWidth ? maxWidth : Owner().Size().x, Owner().Size().y};
}

Text::Prepared& Text::LaidOut() const {
    Prepared& state = Resolved();
    const Vec2 box = Box();
    // An empty `box` equals no Vec2, so freshly resolved characters are laid out even if the
    // object kept its size.
    if (state.box == box) return state;

    const TextLayout::Options options{.width = BoundOf(box.x),
                                      .height = BoundOf(box.y),
                                      .size = size,
                                      .minSize = minSize.value_or(size * defaultMinSizeRatio),
                                      .lineSpacing = lineSpacing,
                                      .wrap = wraps,
                                      .rightToLeft = Localization::IsRightToLeft()};
    const Cost cost("shaping");
    state.layout = TextLayout::Of(state.codePoints, options, Slot<Typesetter>().fonts);
    state.box = box;
    state.raster.reset();
    return state;
}

// Reads `prepared` without bringing it up to date, so the caller must have laid the text out
// first.
Vec2 Text::LineOrigin(std::size_t line) const {
    const TextLayout& layout = prepared->layout;
    // In a right-to-left language `start` leaves all the spare room on the left and `end` leaves
    // none.
    const float start = Localization::IsRightToLeft() ? 1 : 0;
    // In a row laid out from the right, what was written to lean on the left leans on the right.
    const float left = Owner().IsMirrored() ? 1 : 0;
    // Fractions of the spare room to leave on the left and on top, in the order of the two enums.
    const std::array across{0.5f, start, 1 - start, left, 1 - left};
    const std::array down{0.5f, 0.0f, 1.0f};

    const Rect area = Owner().Area();
    const Vec2 spare = area.Size() - Vec2(layout.lines[line].width, layout.height);
    return {area.min.x + spare.x * across.at(std::size_t(align)),
            area.max.y - spare.y * down.at(std::size_t(verticalAlign)) - layout.lines[line].baseline};
}

float Text::OutlineInEms() const {
    // Divided by the full size, so the outline shrinks with the text: 4 units at size 40 are 0.1
    // em, which is 2.2 units once the text has shrunk to 22.
    if (outline) return *outline / size;
    return IsLight(color) ? houseOutlineInEms : 0;
}

Text::Prepared::Raster Text::Prepared::RasterAt(float pixelsPerUnit, float outlineInEms) const {
    const int pixelsPerEm = GlyphAtlas::RasterSize(layout.size * pixelsPerUnit);
    // An outline of 0.1 em at 48 pixels per em comes to 19.2 quarter pixels and is kept as 19.
    return {pixelsPerEm, RoundToInt(outlineInEms * float(pixelsPerEm) * 4), Slot<Typesetter>().atlas.Generation()};
}

bool Text::IsReady(float pixelsPerUnit) const {
    // Makes the same checks as the three stages but does none of their work. The order matters:
    // RasterAt reads the layout size, which is current only once the earlier checks have passed.
    return prepared && prepared->languageRevision == Localization::Revision() && prepared->box == Box() &&
           prepared->raster == prepared->RasterAt(pixelsPerUnit, OutlineInEms());
}

void Text::PlaceGlyphs(float pixelsPerUnit) const {
    Prepared& state = LaidOut();
    auto& [fonts, atlas] = Slot<Typesetter>();
    const TextLayout& layout = state.layout;
    // Taken before any glyph is looked up. If the atlas moves to another generation during the
    // lookups, the stored value no longer matches and the next Draw places everything again.
    const Prepared::Raster raster = state.RasterAt(pixelsPerUnit, OutlineInEms());
    const int pixelsPerEm = raster.pixelsPerEm;
    if (state.raster == raster) return;
    state.raster = raster;

    state.glyphs.clear();
    const auto place = [&](int outlineWidth) {
        for (std::size_t line = 0; line < layout.lines.size(); ++line) {
            for (const ShapedGlyph& shaped : layout.lines[line].glyphs) {
                GlyphAtlas::Glyph glyph = atlas.Find({shaped.typeface, shaped.index, pixelsPerEm, outlineWidth}, fonts);
                if (!glyph.texture) continue;
                const Vec2 pen(shaped.x, shaped.y);
                // Positions are in ems until here: a pen at 1.5 em with size 40 lands 60 units
                // from the line's origin.
                glyph.box = {(glyph.box.min + pen) * layout.size, (glyph.box.max + pen) * layout.size};
                state.glyphs.push_back({glyph, line, state.characterOf[shaped.character], outlineWidth > 0});
            }
        }
    };
    // All outlines go first, or each would cut into the letter joined to it.
    if (raster.outlineQuarterPixels > 0) place(raster.outlineQuarterPixels);
    place(0);
}

}  // namespace engine
