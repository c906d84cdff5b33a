#include <set>

#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton_graphic.hpp"
#include "engine/data/content.hpp"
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
    EXPECT_TRUE(game.IsActive("Salads") && !game.IsActive("Soups"));

    game.Tap("Left");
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
        LoadScene(
            fmt::format("- {{name: Flip, Image: ui/smoke, SpriteAnimation: {{image: ., delay: 2, {}}}}}", fields));
        std::string shown;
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

    controller.PlayAnimationForState(engine::Animator::Hash("Reach"));
    EXPECT_EQ(playingAfter(0.5f), "reach");
    EXPECT_EQ(playingAfter(1), "");
    controller.PlayAnimationForState(engine::Animator::Hash("Sway"));
    controller.PlayAnimationForState(engine::Animator::Hash("Dance"));
    EXPECT_EQ(playingAfter(3), "sway");

    Named("Figure").SetActive(false);
    EXPECT_EQ(figure.CurrentAnimation(0), "");
    Named("Figure").SetActive(true);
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
    for (auto [language, scale, hasSign] : steps) {
        engine::Localization::SetCurrentLanguage(language);
        EXPECT_EQ(Named("Arrow").Scale(), engine::Vec2(scale, 1)) << language;
        EXPECT_EQ(Named("Sign").IsActive(), hasSign) << language;
    }
}

TEST_F(Widgets, AnIndentLeavesASquareAtTheChosenEdge) {
    LoadScene(R"(
- name: Row
  size: [500, 100]
  children:
    - {name: Left, IndentByHeightFitter: {edge: Left, border: 10}}
    - {name: Right, IndentByHeightFitter: {edge: Right, border: 10}})");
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
    for (int i = 0; i < 200; ++i) names.insert(engine::Assets::Load<UsernameGenerator>("rivals/names").Generate());
    EXPECT_THAT(names, testing::UnorderedElementsAre("Sara", "Sara5", "Sara05", "Sara005", "SpicySara", "SpicySara5",
                                                     "SpicySara05", "SpicySara005"));
}

}  // namespace
