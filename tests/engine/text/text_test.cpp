/*
 * Checks what a text component shows and draws: translated terms with parameters, local digits,
 * colour tags, outlines, alignment and fitting. Show puts a label into a scene from a line of
 * YAML, and DrawnReds draws a frame and reads one colour channel from each quad, which tells the
 * quads and their order apart. The tests at the end cover the term files and the storing of the
 * language. The current language is shared by all texts, so a change of it reaches labels that
 * already exist.
 */
#include "engine/text/text.hpp"

#include "engine/core/screen.hpp"
#include "engine/data/content.hpp"
#include "engine/draw/draw_list.hpp"
#include "engine/draw/texture.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Texts : public SceneTest {
protected:
    // The argument is placed inside the object's own braces, so it can set the object's fields as
    // well as its component: "Text: UI/LevelNumber" becomes "- {name: Label, Text:
    // UI/LevelNumber}".
    Text& Show(std::string_view object) {
        LoadScene(fmt::format("- {{name: Label, {}}}", object));
        return Named<Text>("Label");
    }

    /// The red of each quad that is drawn, in order.
    std::vector<int> DrawnReds() {
        // The list keeps the frame afterwards, so a test can also look at its batches.
        Application::Current().Draw(list);
        std::vector<int> reds;
        for (const DrawList::Batch& batch : list.Batches())
            for (std::size_t i = 0; i < batch.vertices.size(); i += 4) reds.push_back(batch.vertices[i].color[0]);
        return reds;
    }

    DrawList list;
};

TEST_F(Texts, FollowTheLanguageWithTheirParametersUntilGivenARawText) {
    Text& text = Show("Text: UI/LevelNumber");
    text.SetParameter("Level", 45);
    EXPECT_EQ(text.ShownText(), "Level 45");
    Localization::SetCurrentLanguage("Persian");
    EXPECT_EQ(text.ShownText(), "مرحلهٔ ۴۵");
    Localization::SetCurrentLanguage("Arabic");
    EXPECT_EQ(text.ShownText(), "المرحلة ٤٥");

    // The parameter's value is itself a term, so it is translated when shown. Braces without a
    // known parameter stay as they are.
    text.SetParameter("What", "UI/Play");
    text.SetText("{What} {Unknown} {}");
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(text.ShownText(), "Play {Unknown} {}");
}

TEST_F(Texts, KeepLatinDigitsInTagsInLatinWordsAndWhereAsked) {
    Localization::SetCurrentLanguage("Persian");
    // The tag keeps its digits because they are a colour. The x before a number does not make a
    // Latin word, so its 3 is changed, while the one in MP3 is not.
    EXPECT_EQ(Localization::FixRightToLeft("<color=#112233>x3</color> MP3 10"), "<color=#112233>x۳</color> MP3 ۱۰");
    // A slash between numbers gets narrow no-break spaces around it and one between letters does
    // not. The point becomes a Persian decimal mark only where digits follow it.
    EXPECT_EQ(Localization::FixRightToLeft("46/120 a/b $0.99 5."), "۴۶\u202f/\u202f۱۲۰ a/b $۰٫۹۹ ۵.");
    EXPECT_EQ(Show("Text: {text: '10', localDigits: false}").ShownText(), "10");
}

TEST_F(Texts, ColourByNestedTagsAndLeaveFalseTagsAlone) {
    // Without an outline there is one quad for each letter, so the list below matches the letters.
    Text& text = Show("Text: {outline: 0}");
    text.SetText("a<color=#100000>b<color=#200000ff>c</color>d</color>e");
    // Each closing tag goes back to the colour around it: d is 0x10 again and e the default 255.
    EXPECT_THAT(DrawnReds(), ElementsAre(255, 0x10, 0x20, 0x10, 255));

    // A lone bracket and a colour with too few digits are shown as plain text.
    text.SetText("1 < 2 <color=#12>");
    EXPECT_EQ(text.ShownText(), "1 < 2 <color=#12>");
}

TEST_F(Texts, TypeInFromTheRightInPersianWithOutlinesBehind) {
    Localization::SetCurrentLanguage("Persian");
    Text& text = Show("Text: {text: \"درو\\nدر\", outlineColor: '#050000'}");
    // The newline counts as a character: three letters, the newline at 3, then the second line
    // from 4.
    ASSERT_EQ(text.CharacterCount(), 6);
    EXPECT_EQ(text.Lines().at(1).first, 4);

    text.SetCharacterColor(0, Color::Hex(0x700000));
    text.SetVisibleCharacters(2);
    // Both outlines come before both letters, so no outline covers a neighbour. Within each pair
    // the left one is first, which puts the second character, at 255, before the recoloured first.
    EXPECT_THAT(DrawnReds(), ElementsAre(5, 5, 255, 0x70));
}

TEST_F(Texts, StartOnTheReadersSideAndRefitWhenTheirBoxChanges) {
    Text& text = Show("size: [600, 50], Text: {term: UI/Continue, align: start}");
    // The box is 600 wide around zero, so its sides are at -300 and 300, and start means the left
    // one in English and the right one in Arabic.
    EXPECT_FLOAT_EQ(text.TextArea().min.x, -300);
    Localization::SetCurrentLanguage("Arabic");
    EXPECT_FLOAT_EQ(text.TextArea().max.x, 300);
    EXPECT_FALSE(text.Overflows());
    text.Owner().SetSize({30, 50});
    EXPECT_TRUE(text.Overflows());
}

TEST_F(Texts, FitTheirObjectsWidthUpToALimit) {
    Text& text = Show("size: [0, 50], Text: {text: '0', fitWidth: true, maxWidth: 150, outline: 0, wrap: false}");
    const float oneDigit = text.Owner().Size().x;
    text.SetText("000");
    EXPECT_NEAR(text.Owner().Size().x, 3 * oneDigit, 3);
    text.SetText("00000000");
    // Eight digits would pass the limit of 150, so the text shrinks to fit, and its width may end
    // a little below.
    EXPECT_NEAR(text.Owner().Size().x, 146, 4);
}

TEST_F(Texts, StayWholeAndOnOneBoundedTextureHoweverManySizesAreDrawn) {
    Text& text = Show("Text: {text: ABCDEFGH, color: '#101010', outline: 1}");
    std::set<const Texture*> textures;
    // Sizes run from 20 to 219, once for each of two sets of letters, to ask for far more glyphs
    // than one texture of this size can hold.
    for (int round = 0; round < 400; ++round) {
        text.SetFontSize(float(20 + round % 200));
        text.SetText(round < 200 ? "ABCDEFGH" : "JKLMNOPQ");
        // Eight letters with an outline each make 16 quads, and none may be missing even in the
        // frame that first needs them.
        ASSERT_EQ(DrawnReds().size(), 16u);
        // The batches are looked at after a second draw, when the letters of this size have been
        // drawn once already.
        DrawnReds();
        ASSERT_EQ(list.Batches().size(), 1u);
        EXPECT_LE(list.Batches()[0].texture->width, 2048);
        textures.insert(list.Batches()[0].texture);
    }
    // The glyphs move between two textures over the whole run instead of adding one for each new
    // size.
    EXPECT_EQ(textures.size(), 2u);
}

using Terms = SceneTest;

TEST_F(Terms, AreCheckedWithFileAndLine) {
    Content::AddFile("texts/zz",
                     "UI/Play: {en: a, fa: b, ar: c}\n"
                     "Test/Short: {en: a, fa: b}\n"
                     "Test/Mixed: {en: '{A}', fa: '{B}', ar: '{A}'}\n"
                     "Tests/Sound: {en: '{A} {B}', fa: '{B} {A}', ar: '{A} {B}'}\n");
    // The list must hold exactly these three: a term that another file already has, a missing
    // language, and parameters that differ. The last term passes, because only their order changes
    // between languages.
    EXPECT_THAT(Localization::Problems(), ElementsAre(AllOf(HasSubstr("zz.yaml:1"), HasSubstr("texts/ui.yaml")),
                                                      AllOf(HasSubstr("zz.yaml:2"), HasSubstr("\"ar\"")),
                                                      AllOf(HasSubstr("zz.yaml:3"), HasSubstr("parameters"))));
    // The group ends at the slash, so "Tests/Sound" is left out, and the terms come sorted rather
    // than in the file's order.
    EXPECT_THAT(Localization::TermsOf("Test"), ElementsAre("Test/Mixed", "Test/Short"));

    Content::AddFile("scenes/typo", "- name: Label\n  Text: UI/Plya");
    EXPECT_THAT([] { Scenes::Prepare("typo"); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("typo.yaml:2"), HasSubstr("UI/Plya"))));
}

TEST_F(Terms, LanguageComesFromItsStoreAndOnlyAKnownOneGoesBack) {
    std::string saved = "Arabic";
    Localization::SetStore({[&] { return saved; }, [&](std::string_view language) { saved = language; }});
    EXPECT_EQ(Localization::CurrentLanguage(), "Arabic");

    int changes = 0;
    Localization::Changed().Add(this, [&] { ++changes; });
    for (const char* language : {"Persian", "Persian", "Klingon"}) Localization::SetCurrentLanguage(language);
    EXPECT_EQ(saved, "Persian");
    // Neither the repeated language nor the unknown one counts as a change, and the unknown one is
    // not stored.
    EXPECT_EQ(changes, 1);
    // The store's functions refer to a local variable, so they must be taken out before the test
    // returns.
    Localization::SetStore({});
}

}  // namespace
}  // namespace engine
