#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/graphic.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/markup.hpp"

namespace engine {

/// Shows a term, following the language, or a raw text. It wraps and shrinks to fit its object's rectangle; a side
/// of length 0 sets no bound. Setting it is cheap: nothing is shaped until it is drawn or measured.
class Text : public Graphic {
public:
    /// `start` and `end` follow the reading direction.
    enum class Align { center, start, end, left, right };
    enum class VerticalAlign { middle, top, bottom };

    /// The characters on one line, in reading order.
    struct Line {
        int first, count;
    };

    Text();
    ~Text() override;

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void Draw(const Painter& painter) override;
    Rect Bounds() const override;

    /// Each of these three replaces whatever the others set.
    void SetTerm(const Term& value);
    void SetText(std::string_view value);
    void SetNumber(long value);
    /// Fills `{name}` in this and every later term or text.
    void SetParameter(const std::string& name, std::string_view value);
    void SetParameter(const std::string& name, long value);

    const Term& GetTerm() const { return term; }
    /// Translated and filled in, with its tags and with its digits as they were given.
    std::string GetText() const;
    /// As the player reads it: without tags, and with the language's own digits.
    std::string ShownText() const;

    float FontSize() const { return size; }
    void SetFontSize(float value);
    void SetAlign(Align value) { align = value; }
    void SetOutlineColor(Color value) { outlineColor = value; }

    // A character is a grapheme of the shown text. They count in reading order in every language.
    int CharacterCount() const;
    std::vector<Line> Lines() const;
    /// Draws only the first `count` characters, each where it will be when all are there. Negative: all of them.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }
    /// Holds until the text changes. Its alpha fades the character's outline too.
    void SetCharacterColor(int index, Color value);

    /// The room that the letters take, in its object's space.
    Rect TextArea() const;
    /// Where the next character would go, in its object's space.
    Vec2 EndPosition() const;
    /// Whether it sticks out of its rectangle even at its smallest size.
    bool Overflows() const;

protected:
    /// The characters to lay out, and their colours, from `GetText()`: with the language's digits unless
    /// `localDigits` is off, and with its colour tags taken out unless `tags` is. Asked again after every change.
    virtual Markup Prepare(const std::string& text) const;

private:
    struct Prepared;

    void Invalidate();
    void FitWidth();
    /// These two bring the characters, and then their lines as well, up to date.
    Prepared& Resolved() const;
    Prepared& LaidOut() const;
    Vec2 LineOrigin(std::size_t line) const;
    float OutlineInEms() const;
    /// Whether it has been shaped and its glyphs drawn for this many pixels a unit.
    bool IsReady(float pixelsPerUnit) const;
    Vec2 Box() const;
    void PlaceGlyphs(float pixelsPerUnit) const;

    Term term;
    std::string text;
    TextParameters parameters;
    float size = 40;
    /// How far it may shrink; unsaid, to a little over half its size.
    std::optional<float> minSize;
    Align align = Align::center;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    /// In canvas units at full size. Unsaid, light text has the house outline and dark text none.
    std::optional<float> outline;
    Color outlineColor = Color::Hex(0x53291a);
    float lineSpacing = 1;
    bool wraps = true, hasLocalDigits = true, hasTags = true;
    /// Sets its object's width to the text's, up to `maxWidth` if that is given, so that it can stand in a row.
    bool fitsWidth = false;
    float maxWidth = 0;

    int visibleCharacters = -1;
    mutable std::unique_ptr<Prepared> prepared;
};

}  // namespace engine
