/*
 * Builds a small scene or asset from text in each test and checks what comes of it: active
 * contents, sprites, playing animations, shown text and drawn colours. Several tests switch the
 * language while the scene stands, as the widgets must follow without a reload. Colours given to
 * single letters cannot be read from the text object, so PersianTexts has the application draw
 * into a list and takes them from there.
 */
#include <set>

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton_graphic.hpp"
#include "engine/core/application.hpp"
#include "engine/data/content.hpp"
#include "engine/draw/draw_list.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/names/username_generator.hpp"
#include "foundation/widgets/skeleton_animation_controller.hpp"
#include "foundation/widgets/tabs.hpp"
#include "support/game_test.hpp"

namespace {

using Widgets = SceneTest;

TEST_F(Widgets, TabsShowOneContentAndRememberItWithoutADefault) {
    LoadScene(R"(
- name: Tabs
  TabManager: {tabButtons: [Left, Right], contents: [Soups, Salads], startTabIndex: 1, defaultTabIndex: -1}
  children:
    - {name: Left, template: screens/tab, at: [-200, 0]}
    - {name: Right, template: screens/tab, at: [200, 0]}
    - {name: Soups}
    - {name: Salads})");
    // Tabs are counted from 0, so startTabIndex 1 opens Salads.
    EXPECT_TRUE(game.IsActive("Salads") && !game.IsActive("Soups"));

    game.Tap("Left");
    // With defaultTabIndex -1, enabling the tabs again keeps the last choice, here Left.
    Named("Tabs").SetActive(false);
    Named("Tabs").SetActive(true);
    EXPECT_TRUE(game.IsActive("Soups") && !game.IsActive("Salads"));
    EXPECT_EQ(Named<engine::Image>("Left").GetSprite()->name, "ui/tab_on");
    EXPECT_EQ(Named<engine::Image>("Right").GetSprite()->name, "ui/tab_off");
}

TEST_F(Widgets, PicturesFlipInOrderAndStayInRange) {
    // What is shown on frames 1 to 12: Disc, Glow, Ring, or the Smoke that was there before.
    struct {
        const char *fields, *shown;
    } cases[] = {{"sprites: [ui/disc, ui/glow, ui/ring], hasReverse: true", "sddggrrggddg"},
                 {"sprites: [ui/disc, ui/glow, ui/ring]", "sddggrrddggr"},
                 {"sprites: [ui/disc], hasReverse: true", "sddddddddddd"},
                 {"hasReverse: true", "ssssssssssss"}};
    for (auto [fields, expected] : cases) {
        // One picture alone has nowhere to turn and must simply stay, and with none the image
        // keeps what it had.
        LoadScene(
            fmt::format("- {{name: Flip, Image: ui/smoke, SpriteAnimation: {{image: ., delay: 2, {}}}}}", fields));
        std::string shown;
        // Notes the fourth letter of the sprite's name, so ui/disc gives d, then steps one frame.
        // After the first frame each picture lasts two, as the delay is 2. In reverse the end
        // pictures are not repeated: d g r g d, not d g r r g d.
        for (; shown.size() < 12; game.Step()) shown += Named<engine::Image>("Flip").GetSprite()->name.at(3);
        EXPECT_EQ(shown, expected) << fields;
    }
}

TEST_F(Widgets, SkeletonsPlayTheFirstRoutineOfAStateAndFadeOutWhatPlaysOnce) {
    LoadScene(R"(
- name: Figure
  SkeletonGraphic:
    skeleton:
      bones: [[body]]
      slots: [[body, body, dot]]
      skins: {default: {dot: ui/disc}}
      animations: {reach: {length: 1, body.rotation: 90}, sway: {length: 1, body.rotation: 10}}
  SkeletonAnimationController:
    skeletonGraphic: .
    animationMap: [[Reach, [[0, reach]]], [Reach, [[0, sway, true]]], [Sway, [[0, sway, true]]]]
  SkeletonAnimationTester: {skeletonGraphic: ., animationName: reach})");
    auto& figure = Named<engine::SkeletonGraphic>("Figure");
    auto& controller = Named<SkeletonAnimationController>("Figure");
    const auto playingAfter = [&](float seconds) {
        game.Wait(seconds);
        return std::string(figure.CurrentAnimation(0));
    };

    // Reach is in the map twice, and the first entry, which plays reach once, must win over the
    // looping sway.
    controller.PlayAnimationForState(engine::Animator::Hash("Reach"));
    EXPECT_EQ(playingAfter(0.5f), "reach");
    // 0.5 + 1 seconds pass the length of 1, so a routine without the loop flag is gone from track
    // 0.
    EXPECT_EQ(playingAfter(1), "");
    controller.PlayAnimationForState(engine::Animator::Hash("Sway"));
    // A state that the map does not have leaves the running animation alone; sway loops, so it is
    // still there after 3 seconds.
    controller.PlayAnimationForState(engine::Animator::Hash("Dance"));
    EXPECT_EQ(playingAfter(3), "sway");

    Named("Figure").SetActive(false);
    EXPECT_EQ(figure.CurrentAnimation(0), "");
    Named("Figure").SetActive(true);
    // The tester plays by animation name, without the map, on a track that switching the object
    // off has emptied.
    Named<SkeletonAnimationTester>("Figure").SetAnimation();
    EXPECT_EQ(playingAfter(0.5f), "reach");
    EXPECT_EQ(playingAfter(1), "");
}

TEST_F(Widgets, FollowTheLanguage) {
    LoadScene(R"(
- {name: Arrow, RTLScaleReverser: {}}
- {name: Sign, ActiveByLanguage: {language: Arabic, objectToActivate: .}})");
    struct {
        const char* language;
        float scale;
        bool hasSign;
    } steps[] = {{"Persian", -1, false}, {"Arabic", -1, true}, {"English", 1, false}};
    // Sign switches itself off in Persian and must come back in Arabic, so it has to follow the
    // language even while inactive. The mirroring is on x alone.
    for (auto [language, scale, hasSign] : steps) {
        engine::Localization::SetCurrentLanguage(language);
        EXPECT_EQ(Named("Arrow").Scale(), engine::Vec2(scale, 1)) << language;
        EXPECT_EQ(Named("Sign").IsActive(), hasSign) << language;
    }
}

TEST_F(Widgets, ShowTheirLanguagesPictureTextAndChoiceAtOnceAfterASwitch) {
    engine::Content::AddFile("assets/choice", "{chosen: GameEvent}");
    LoadScene(R"(
- {name: RestaurantName, Image: ui/disc, ArabicRestaurantName: {}}
- {name: Caption, Text: {}, LocalizedTextManager: {textTerm: UI/Play}}
- {name: Pointer, LocalizedTextManager: {textTerm: UI/Continue, targetText: Elsewhere}}
- {name: Elsewhere, Text: {}}
- name: Runner
  LocalizationActionRunner:
    actions:
      - {language: persian, action: [Flag.SetActive(true), choice/chosen.Raise]}
      - {language: ENGLISH, action: [Flag.SetActive(false), choice/chosen.Raise]}
- {name: Flag, active: false})");
    int choices = 0;
    // Counts the actions that ran. Their languages are written persian and ENGLISH, so the match
    // must not depend on case.
    engine::Assets::Load<GameEvent>("choice/chosen").Register(this, [&] { ++choices; });
    struct {
        const char *language, *caption, *elsewhere;
        bool hasName, hasFlag;
    } steps[] = {{"English", "Play", "Continue", false, false},
                 {"Persian", "بازی", "ادامه", false, true},
                 {"Arabic", "العب", "متابعة", true, true},
                 {"English", "Play", "Continue", false, false}};
    // Pointer has no Text of its own: its term shows up in Elsewhere.
    for (auto [language, caption, elsewhere, hasName, hasFlag] : steps) {
        engine::Localization::SetCurrentLanguage(language);
        EXPECT_EQ(Named<engine::Image>("RestaurantName").IsEnabled(), hasName) << language;
        EXPECT_EQ(Named<engine::Text>("Caption").ShownText(), caption) << language;
        EXPECT_EQ(Named<engine::Text>("Elsewhere").ShownText(), elsewhere) << language;
        EXPECT_EQ(Named("Flag").IsActive(), hasFlag) << language;
    }
    // Arabic has no action of its own, and a language that stays is no change.
    EXPECT_EQ(choices, 2);
}

class PersianTexts : public SceneTest {
protected:
    engine::Text& Show(std::string_view fields) {
        LoadScene(fmt::format("- {{name: Label, size: [900, 100], PersianText: {{{}}}}}", fields));
        return Named<engine::Text>("Label");
    }

    /// The colour of each quad that is drawn, as 0xRRGGBBAA.
    std::vector<unsigned> DrawnColours() {
        engine::DrawList list;
        engine::Application::Current().Draw(list);
        std::vector<unsigned> colours;
        for (const engine::DrawList::Batch& batch : list.Batches())
            for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
                // Four vertices make a quad, and the colour of its first one is taken for the
                // whole.
                const auto [r, g, b, a] = batch.vertices[i].color;
                // Red goes into the top byte and alpha into the lowest, so opaque red is
                // 0xff0000ff.
                colours.push_back(unsigned(r) << 24 | unsigned(g) << 16 | unsigned(b) << 8 | a);
            }
        return colours;
    }
};

TEST_F(PersianTexts, WriteTheDigitsOfTheirScriptInEveryLanguageAndKeepTheFarsiYeh) {
    // "Play 12 of 46/120", its yeh the Farsi one.
    const engine::Text& text = Show("text: 'باز\u06cc 12 از 46/120'");
    struct {
        const char *language, *shown;
    } cases[] = {{"English", "باز\u06cc ۱۲ از ۴۶\u202f/\u202f۱۲۰"},
                 {"Arabic", "باز\u06cc ١٢ از ٤٦\u202f/\u202f١٢٠"},
                 {"Persian", "باز\u06cc ۱۲ از ۴۶\u202f/\u202f۱۲۰"}};
    // The text is set once and only the language changes. English takes the Persian digits, while
    // Arabic has its own, and the yeh stays U+06CC in all three. The slash gets narrow no-break
    // spaces around it.
    for (auto [language, shown] : cases) {
        engine::Localization::SetCurrentLanguage(language);
        EXPECT_EQ(text.ShownText(), shown) << language;
    }
}

TEST_F(PersianTexts, InManyColoursGiveEachLetterItsHueWhateverChanges) {
    // Hues of 1/3, 2/3 and 3/3 of the way round: green, blue and red, faded as the text is.
    engine::Text& text = Show("text: abc, multiColor: true, outline: 0, color: '#ffffff80'");
    // Three quads in any order: the outline of 0 adds none, and the 80 at the end is the alpha of
    // the text's colour.
    const auto rainbow = testing::UnorderedElementsAre(0x00ff0080u, 0x0000ff80u, 0xff000080u);
    EXPECT_THAT(DrawnColours(), rainbow);
    engine::Localization::SetCurrentLanguage("Persian");
    EXPECT_THAT(DrawnColours(), rainbow);
    text.SetFontSize(30);
    EXPECT_THAT(DrawnColours(), rainbow);

    // A vowel mark is of its letter's colour, and does not count as a letter: "ba" has two of them.
    text.SetText("بَه");
    // Two letters take 1/2 and 2/2 of the round, cyan and red. Were the mark counted, thirds would
    // appear.
    for (unsigned colour : DrawnColours()) EXPECT_TRUE(colour == 0x00ffff80u || colour == 0xff000080u) << colour;
}

TEST_F(Widgets, AnIndentLeavesASquareAtTheChosenEdge) {
    LoadScene(R"(
- name: Row
  size: [500, 100]
  children:
    - {name: Left, IndentByHeightFitter: {edge: Left, border: 10}}
    - {name: Right, IndentByHeightFitter: {edge: Right, border: 10}})");
    // The square is as wide as the row is high: 500 - 100 = 400. The border moves the child
    // without narrowing it: from the left edge at -250, 100 + 10 inwards gives -140, and on the
    // right 250 - 110 = 140.
    EXPECT_EQ(Named("Left").Size().x, 400);
    EXPECT_EQ(Named("Left").WorldArea().min.x, -140);
    EXPECT_EQ(Named("Right").WorldArea().max.x, 140);
}

TEST_F(Widgets, RivalNamesCombineTheirParts) {
    engine::Content::AddFile("assets/rivals", R"(
names:
  UsernameGenerator:
    firstNames: {value: [Sara]}
    adjectives: {value: [Spicy]}
    adjectiveProbability: 0.5
    numberProbability: 0.5
    numberRange: [5, 5])");
    std::set<std::string> names;
    // The range 5 to 5 fixes the number, so a name has the adjective or not, and no number or one
    // written with one, two or three digits: 2 * 4 = 8 forms. The parts are drawn at random, hence
    // 200 names in a set that drops repeats.
    for (int i = 0; i < 200; ++i) names.insert(engine::Assets::Load<UsernameGenerator>("rivals/names").Generate());
    EXPECT_THAT(names, testing::UnorderedElementsAre("Sara", "Sara5", "Sara05", "Sara005", "SpicySara", "SpicySara5",
                                                     "SpicySara05", "SpicySara005"));
}

}  // namespace
