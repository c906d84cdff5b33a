/*
 * Loads small scenes written as text, plays taps, drags, wheel turns and keys on them, and checks
 * where objects stand, which of them takes a tap and what is painted. Scene positions are in
 * canvas units with the origin at the middle of the window, while input takes pixels, so points
 * pass through Screen::ToPixels on the way in. Objects are found by the names that the scene gives
 * them. The drawing tests share the fixture's list, which has to be filled by PaintedArea before
 * its batches are read.
 */
#include "engine/core/screen.hpp"
#include "engine/draw/draw_list.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/scroll_view.hpp"
#include "probe.hpp"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Interface : public SceneTest {
protected:
    // Answers with an empty name when nothing takes the tap, so a miss shows up as a plain
    // mismatch.
    static std::string HitAt(Vec2 point) {
        const Object* hit = HitTest(point);
        return hit ? hit->Name() : "";
    }

    /// In canvas units squared.
    float PaintedArea() {
        // Sums the triangles that reach the list, after culling and masking. Where triangles
        // overlap, the shared part counts once for each of them.
        Application::Current().Draw(list);
        float area = 0;
        for (auto& batch : list.Batches())
            for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
                // The indices come in threes, one triangle each, and point into the vertices of
                // their own batch.
                const auto corner = [&](int index) { return batch.vertices[batch.indices[i + index]].position; };
                // Half the determinant of two sides is the area of the triangle, and std::abs
                // makes the winding irrelevant.
                area += std::abs(Matrix{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
            }
        // Vertices are in pixels, so the sum is divided by the scale once for each axis.
        return area / (Screen::PixelsPerUnit() * Screen::PixelsPerUnit());
    }

    // Holds what the latest PaintedArea call drew. A test that counts batches or quads calls that
    // first, even if it has no use for the area.
    DrawList list;
};

TEST_F(Interface, AnchorsFollowTheShapeOfTheWindow) {
    LoadScene(R"(
- name: Safe
  anchor: fill
  SafeArea:
  children:
    - {name: Corner, anchor: top_right, pivot: [1, 1], at: [-10, -20], size: [100, 50]}
    - {name: Bar, anchor: fill_bottom, pivot: [0.5, 0], size: [0, 80], margin: [30, 0, 10, 0]})");
    // In these three shapes a unit is half a pixel, so half the canvas in units has the same
    // numbers as the window in pixels: 960 x 540 pixels show 1920 x 1080 units.
    struct {
        glm::ivec2 window;
        Vec2 half;
    } cases[] = {{{960, 540}, {960, 540}}, {{960, 720}, {960, 720}}, {{1260, 540}, {1260, 540}}};
    for (auto [window, half] : cases) {
        Application::Current().Resize(window);
        EXPECT_EQ(Named("Corner").WorldArea().max, half - Vec2(10, 20));
        // The margin takes 30 from the left and 10 from the right, and the bar rises 80 from the
        // bottom edge.
        EXPECT_EQ(Named("Bar").WorldArea(), (Rect{{30 - half.x, -half.y}, {half.x - 10, 80 - half.y}}));
    }
    // The window is still 1260 x 540, so 50 pixels are 100 units, and the corner's own offset of
    // 10 comes on top: 1260 - 100 - 10 = 1150.
    Screen::SetUnsafePixels({.right = 50});
    game.Step();
    EXPECT_NEAR(Named("Corner").WorldArea().max.x, 1260 - 100 - 10, 0.01);
}

// Lifted is listed before Floor and wins by its order alone. Ghost lies over the middle but lets
// the tap through to Wide, whose part beyond the mask's 100 units, as at x = 150, leaves the tap
// to Floor.
TEST_F(Interface, TapsGoToWhatIsOnTopUnmaskedAndOpaque) {
    LoadScene(R"(
- {name: Lifted, order: 5, at: [300, 0], size: 100, Button: }
- {name: Floor, anchor: fill, Button: }
- {name: Window, size: 200, mask: true, children: [{name: Wide, size: [800, 100], Button: }]}
- {name: Ghost, size: 200, tappable: false, Button: }
- {name: Disc, at: [0, 400], size: 200, Image: {sprite: ui/disc, blocksTaps: true, tapAlphaThreshold: 0.5}}
- name: Veil
  at: [-600, 0]
  size: 400
  CutOut: {blocksTaps: true}
  children: [{size: 100, Hole: }])");
    // Two points lie in a bounding square but outside the circle in it. (92, 492) is 92 off the
    // disc's middle on both axes, 130 away with a radius of 100, so the disc is transparent there.
    // (-645, 45) is 64 from the middle of a hole of radius 50, so the veil still covers it.
    const std::pair<Vec2, std::string> cases[] = {{{300, 0}, "Lifted"}, {{0, 0}, "Wide"},     {{150, 0}, "Floor"},
                                                  {{0, 400}, "Disc"},   {{92, 492}, "Floor"}, {{-600, 0}, "Floor"},
                                                  {{-645, 45}, "Veil"}};
    for (auto& [point, expected] : cases) EXPECT_EQ(HitAt(point), expected) << point.x << ", " << point.y;
}

TEST_F(Interface, AListScrollsCoastsAndStopsWithoutClickingItsRows) {
    LoadScene(R"(
- name: List
  size: [400, 300]
  mask: true
  ScrollView: Rows
  children:
    - name: Rows
      anchor: fill_top
      pivot: [0.5, 1]
      Column: {spacing: 10, fitHeight: true}
      children: [{repeat: 10, name: "Row${index}", size: [400, 100], Probe: , Button: Note(click)}])");
    auto& view = Named<ScrollView>("List");
    // Ten rows of 100 and nine gaps of 10.
    EXPECT_EQ(Named("Rows").Size().y, 1090);
    // Drops the lines logged while the scene started, so that later checks see only clicks.
    ProbeLog::Take();

    // The drag begins and ends over rows that are buttons, yet none may log a click. The content
    // follows the pointer by about 200 units and then coasts on.
    game.Drag(Screen::ToPixels({0, -100}), Screen::ToPixels({0, 100}));
    const float dragged = Named("Rows").Position().y;
    EXPECT_NEAR(dragged, 200, 10);
    game.Wait(1);
    EXPECT_GT(Named("Rows").Position().y, dragged);
    EXPECT_THAT(ProbeLog::Take(), IsEmpty());

    Input::Wheel(-20);
    game.Wait(1);
    // Zero is the end of the list, where Row0 has left the mask and Row9 is within reach.
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4);
    EXPECT_FALSE(game.CanTap("Row0"));
    game.Tap("Row9");
    EXPECT_THAT(ProbeLog::Take(), ElementsAre("Row9.click"));

    view.SetVertical(false);
    // This drag goes down, which would bring earlier rows back if the view still scrolled
    // vertically.
    game.Drag(Screen::ToPixels({0, 100}), Screen::ToPixels({0, -100}));
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4);
}

TEST_F(Interface, AButtonActsOnlyWhenReleasedOnItselfAndInteractable) {
    LoadScene("[{name: Light, active: false}, {name: Switch, size: 100, Toggle: Light.SetActive}]");
    Input::Press(Screen::ToPixels({0, 0}));
    game.Step(5);
    EXPECT_LT(Named("Switch").Scale().x, 1);
    // The switch reaches 50 units from the middle, so a release at 300 is off it. The press has
    // shrunk it, and it has to return to exactly full size without acting.
    Input::Release(Screen::ToPixels({300, 0}));
    game.Wait(0.5f);
    EXPECT_EQ(Named("Switch").Scale().x, 1);
    EXPECT_FALSE(Named("Light").IsActive());

    game.Tap("Switch");
    EXPECT_TRUE(Named("Light").IsActive());
    Named<Toggle>("Switch").SetInteractable(false);
    game.TapAt(Screen::ToPixels({0, 0}));
    // Still on means that the toggle did not run again, as a second run would have switched the
    // light off.
    EXPECT_TRUE(Named("Light").IsActive());
}

TEST_F(Interface, WhatComesUpByItselfTakesNoTapUntilItHasStoodAMoment) {
    LoadScene(R"(
- {name: Floor, anchor: fill, Toggle: FloorLight.SetActive}
- {name: Popup, order: 5, size: 600, children: [{name: Claim, size: 100, Toggle: ClaimLight.SetActive}]}
- {name: Opener, order: 5, at: [700, 0], size: 100, Button: }
- {name: FloorLight, active: false}
- {name: ClaimLight, active: false})");
    // The popup reaches 300 units to each side, so besideClaim is on it but not on its button, and
    // floor is clear of it.
    const Vec2 claim = Screen::ToPixels({0, 0}), besideClaim = Screen::ToPixels({200, 0}),
               floor = Screen::ToPixels({-700, 0});
    const auto lit = [&](std::string_view light) { return Named(light).IsActive(); };

    Input::HoldTaps(Named("Popup"));
    const double heldUntil = Time::RealNow() + 0.8;
    // Stops a tenth of a second before the hold is due to end, so that the tap on the floor and
    // the press below still begin within it.
    while (Time::RealNow() < heldUntil - 0.1) {
        game.TapAt(claim);
        game.TapAt(besideClaim);
    }
    EXPECT_FALSE(lit("ClaimLight"));
    EXPECT_FALSE(lit("FloorLight")) << "nothing falls through it either";
    game.TapAt(floor);
    EXPECT_TRUE(lit("FloorLight")) << "only its own rectangle is held";

    Input::Press(claim);
    // Carries the press past the end of the hold, so that only its beginning can be what rules it
    // out.
    game.Wait(0.3f);
    Input::Release(claim);
    game.Step();
    EXPECT_FALSE(lit("ClaimLight")) << "the press began while it was held";
    game.TapAt(claim);
    EXPECT_TRUE(lit("ClaimLight"));

    auto& opener = Named<Button>("Opener");
    opener.onClick.Add(this, [&] { Input::HoldTaps(Named("Popup")); });
    game.TapAt(Screen::ToPixels({700, 0}));
    game.TapAt(claim);
    // The light was on, so off means that the tap was taken and toggled it.
    EXPECT_FALSE(lit("ClaimLight")) << "what the player opened is theirs to tap at once";

    // With the old listener still in place, a click would call HoldTaps in both ways at once.
    opener.onClick.RemoveAll(this);
    opener.onClick.Add(this, [&] { Input::ByItself([&] { Input::HoldTaps(Named("Popup")); }); });
    game.TapAt(Screen::ToPixels({700, 0}));
    game.TapAt(claim);
    // The light was off already, so here off means that the tap was refused. A tap that got
    // through would have lit it.
    EXPECT_FALSE(lit("ClaimLight")) << "what the game brought up by itself in a click holds taps all the same";
    EXPECT_TRUE(Input::IsHoldingTaps(Named("Popup")));

    // The back key is the player's too, in the frame that it is pressed, as a screen that hears it opens a window.
    opener.onClick.RemoveAll(this);
    // Lets the last hold run out, or the first answer of backOpens could come from that one.
    game.Wait(1);
    const auto backOpens = [&](bool byItself) {
        Input::PressBack();
        // The step brings in the frame that sees the key, and HoldTaps has to be called before the
        // next one.
        game.Step();
        if (byItself)
            Input::ByItself([&] { Input::HoldTaps(Named("Popup")); });
        else
            Input::HoldTaps(Named("Popup"));
        return Input::IsHoldingTaps(Named("Popup"));
    };
    // The case without a hold goes first, since the hold that the other one starts could still be
    // running.
    EXPECT_FALSE(backOpens(false)) << "what the back key opened is theirs to tap at once";
    EXPECT_TRUE(backOpens(true)) << "what the game brings up by itself as the key is pressed holds taps";
    // The wait ends the hold from the line above and leaves the key's frame behind, so the answer
    // below rests on the new call.
    game.Wait(1);
    game.Step();
    Input::HoldTaps(Named("Popup"));
    EXPECT_TRUE(Input::IsHoldingTaps(Named("Popup"))) << "the frame after the key, it is the game's own doing again";
}

TEST_F(Interface, AQuestionBeforeASpendTakesNotTheSecondClickOfADoubleClickOnWhatOpenedIt) {
    // Yes spans 150 units to each side and from -120 to 40 in height, so it lies under all the
    // second taps below, and a count of zero means a refused tap, not a missed one.
    LoadScene(R"(
- {name: Opener, size: 200, Button: }
- name: Question
  order: 5
  anchor: fill
  active: false
  SpendConfirmation: {}
  TapBlocker: {}
  children: [{name: Yes, at: [0, -40], size: [300, 160], Button: }])");
    int spends = 0;
    Named<Button>("Opener").onClick.Add(this, [] { Named("Question").SetActive(true); });
    Named<Button>("Yes").onClick.Add(this, [&] { ++spends; });
    // Hides the question, clears the count and lets a second pass, so that the taps of one case
    // cannot pair with those of the next.
    const auto ask = [&] {
        Named("Question").SetActive(false);
        spends = 0;
        game.Wait(1);
    };
    const Vec2 opener = Screen::ToPixels({0, 0});
    struct {
        const char* what;
        Vec2 secondAt;
        float secondAfter;
        int spends;
    } cases[] = {
        {"the second click of a double click", {0, 0}, 0, 0},
        {"one that wandered a little", {20, -14}, 0.1f, 0},
        {"a deliberate tap elsewhere on the button", {120, -60}, 0, 1},
        {"a tap after a double click's time", {0, 0}, 0.6f, 1},
    };
    for (const auto& [what, secondAt, secondAfter, expected] : cases) {
        ask();
        game.TapAt(opener);
        ASSERT_TRUE(Named("Question").IsActive()) << what;
        game.Wait(secondAfter);
        game.TapAt(Screen::ToPixels(secondAt));
        EXPECT_EQ(spends, expected) << what;
    }

    ask();
    // The first tap opens the question and the second is refused. The third is at the same point
    // 0.3 seconds later, so refusal does not go on for a whole series of clicks.
    game.DoubleTapAt(opener);
    game.Wait(0.3f);
    game.TapAt(opener);
    EXPECT_EQ(spends, 1) << "a click after the question was seen is taken";

    // As a store's sheet may, after a word with the store, while the button waits for it.
    Named<Button>("Opener").onClick.RemoveAll(this);
    Named<Button>("Opener").onClick.Add(this, [] { Named("Opener").SetActive(false); });
    ask();
    // The first tap now hides the opener, and the question is not up yet, so the second finds
    // nothing to act on. It must not cost the player the tap that follows.
    game.DoubleTapAt(opener);
    Named("Question").SetActive(true);
    game.Wait(0.2f);
    game.TapAt(opener);
    EXPECT_EQ(spends, 1) << "a question that came up after the second press takes the next";
}

TEST_F(Interface, GridsWrapAndCloseTheGapsOfHiddenChildren) {
    LoadScene(R"(
- name: Grid
  size: [210, 400]
  Grid: {columns: 2, spacing: 10, align: [0, 1]}
  children: [{repeat: 3, name: "Cell${index}", size: 100}])");
    // Third cell, so second row and first column: x = -105 + 50 and y = 200 - 100 - 10 - 50.
    EXPECT_EQ(Named("Cell2").WorldPosition(), Vec2(-55, 40));
    Named("Cell0").SetActive(false);
    game.Step();
    // With Cell0 hidden it moves up to the second place of the first row: x = -105 + 100 + 10 + 50
    // and y = 200 - 50.
    EXPECT_EQ(Named("Cell2").WorldPosition(), Vec2(55, 150));
}

TEST_F(Interface, RowsGridsAndTheSidesOfARowFollowTheReadingDirection) {
    LoadScene(R"(
- name: Window
  size: [400, 600]
  mirror: true
  children:
    - {name: Row, at: [0, 200], size: [340, 100], Row: 10, children: [{repeat: 3, name: "Item${index}", size: 100}]}
    - name: Grid
      at: [0, 0]
      size: [210, 210]
      Grid: {columns: 2, spacing: 10, align: [0, 1]}
      children: [{repeat: 3, name: "Cell${index}", size: 100}]
    - name: Line
      at: [0, -200]
      size: [400, 100]
      children:
        - {name: Icon, anchor: left, pivot: [0, 0.5], at: [20, 0], size: 50}
        - {name: Name, at: [60, 0], size: [200, 80], Text: {text: "ab", align: left}}
        - {name: Bar, anchor: fill_right, pivot: [1, 0.5], margin: [10, 20, 0, 20], size: [100, 0]}
        - name: Picture
          at: [-100, 0]
          size: 60
          mirror: false
          children: [{name: Badge, anchor: top_right, size: 20}]
        - {name: Tail, anchor: right, at: [-10, 0], size: [20, 40], rotation: 90}
- name: Board
  at: [0, 400]
  size: [340, 100]
  Row: 10
  children: [{repeat: 3, name: "Spot${index}", size: 100, rotation: 30}])");
    // Centers of world areas do not depend on the pivot, so mirroring can be checked by a change
    // of sign.
    const auto x = [](const char* name) { return Named(name).WorldArea().Center().x; };
    const auto textLeft = [] { return Named<Text>("Name").TextArea().min.x + Named("Name").WorldPosition().x; };

    // English comes again at the end to show that mirroring undoes itself.
    for (const std::string_view language : {"English", "Persian", "Arabic", "English"}) {
        Localization::SetCurrentLanguage(language);
        game.Step();
        const float side = language == "English" ? 1 : -1;  // where the row starts: -1 on the right
        const std::string in = " in " + std::string(language);
        // Three items of 100 and two gaps of 10 take 320 units, so the outer centers are 160 - 50
        // = 110 from the middle.
        EXPECT_EQ(x("Item0"), -110 * side) << in;
        EXPECT_EQ(x("Item2"), 110 * side) << in;
        EXPECT_EQ(Named("Cell0").WorldPosition(), Vec2(-55 * side, 55)) << in;
        // Only columns swap sides. The rows still run from top to bottom.
        EXPECT_EQ(Named("Cell2").WorldPosition(), Vec2(-55 * side, -55)) << in;
        // The left edge is at -200 + 20, and half the icon's 50 makes it -155.
        EXPECT_EQ(x("Icon"), -155 * side) << in;
        // The inner margin of 10 leaves the bar from 110 to 200, and it stays on the inner side
        // when mirrored.
        EXPECT_EQ(x("Bar"), 155 * side) << in;
        EXPECT_EQ(x("Picture"), -100 * side) << in;
        EXPECT_EQ(x("Badge"), -100 * side + 30) << "a picture keeps its parts" << in;
        // The box runs from -40 to 160, or from -160 to 40 when mirrored, so the edge to compare
        // is the left one or the right one by turns.
        EXPECT_NEAR(side > 0 ? textLeft() : textLeft() + Named<Text>("Name").TextArea().Size().x, -40 * side, 0.01)
            << "text written to lean on the start leans on it" << in;
        EXPECT_EQ(x("Spot0"), -110) << "what does not follow the reading keeps its order" << in;
        // A tail drawn pointing down, turned to point out of the side it stands on.
        EXPECT_EQ(x("Tail"), 190 * side) << in;
        // The y axis of the world matrix points up the object, so its negative is the way that the
        // tail points. At 90 degrees that is to the right.
        const Vec2 tip = -Named("Tail").World().y;
        EXPECT_NEAR(tip.x, side, 1e-5) << "it points away from its row, on either side" << in;
        EXPECT_NEAR(tip.y, 0, 1e-5) << in;
    }

    Localization::SetCurrentLanguage("Persian");
    const Matrix before = Named("Spot0").World();
    // Spot0 comes from a board that is not mirrored and is turned by 30 degrees, so both its place
    // and its angle have to be converted for the new parent.
    Named("Spot0").SetParent(&Named("Line"), true);
    EXPECT_EQ(Named("Spot0").WorldPosition(), before.origin) << "moved into a mirrored row, it stays where it was";
    EXPECT_NEAR(glm::distance(Named("Spot0").World().x, before.x), 0, 1e-5) << "and keeps its turn";
}

TEST_F(Interface, PaintsOnlyWhatFillsMasksAndHolesLeave) {
    // Three eighths of a turn cover 3 x 1250 of the square's 10,000. The larger hole has a radius
    // of 100 and takes 31,416, and the smaller one lies within it and takes nothing more.
    const std::pair<std::string, float> cases[] = {
        {"{size: 100, Image: {sprite: ui/solid, fit: stretch, fill: left, fillAmount: 0.3}}", 3000},
        {"{size: 100, Image: {sprite: ui/solid, fit: stretch, fill: clockwise, fillAmount: 0.375}}", 3750},
        {"{size: [600, 400], Image: ui/panel}", 240'000},
        {"{size: [333, 77], Image: {sprite: ui/disc, fit: tile}}", 333 * 77},
        {"{size: 100, mask: true, children: [{size: 900, rotation: 30, Fill: }]}", 10'000},
        {"{size: 400, CutOut: , children: [{size: 200, Hole: }, {size: 100, Hole: }]}", 160'000 - 31'416},
        {"{at: [5000, 0], size: 100, Fill: }", 0},
        {"{alpha: 0, children: [{size: 100, Fill: }]}", 0},
    };
    for (auto& [object, area] : cases) {
        LoadScene("- " + object);
        // The tolerance is 0.2 percent of the expected area, so where nothing should show it is
        // zero.
        EXPECT_NEAR(PaintedArea(), area, area / 500) << object;
    }
}

TEST_F(Interface, ATiledPictureDrawsNoMoreTilesThanTheWindowCanShow) {
    // A tile of the disc is 200 units, and a unit is two thirds of a pixel in a window of 1280 x 720. Tiles smaller
    // than 4 pixels cannot be made out, so the most that can show is about 320 x 180 of them.
    const auto quads = [&] {
        // A quad is two triangles, which makes six indices.
        std::size_t count = 0;
        for (auto& batch : list.Batches()) count += batch.indices.size() / 6;
        return count;
    };
    // Two more along each axis leave room for tiles cut by the window's edges: 322 x 182 = 58,604.
    const std::size_t most = (1280 / 4 + 2) * (720 / 4 + 2);
    const struct {
        float scale, side, area;
    } cases[] = {
        {0.05f, 1e6f, 1920 * 1080},  // tiles of 6.7 pixels: all that the window shows is drawn
        {0.02f, 1e6f, 0},            // of 2.7 pixels, a quarter of a million to fill the window
        {0.001f, 1e9f, 0},           // of a seventh of a pixel, fifty million
    };
    for (auto [scale, side, area] : cases) {
        // Doubled braces come out of fmt::format as single ones, as the scene text needs them.
        LoadScene(fmt::format("- {{scale: {}, children: [{{size: {}, Image: {{sprite: ui/disc, fit: tile}}}}]}}", scale,
                              side));
        EXPECT_NEAR(PaintedArea(), area, 1920 * 1080 / 100) << scale;
        // Reads the list that PaintedArea has just filled, so it has to come second.
        ASSERT_LE(quads(), most) << scale;
    }
}

TEST_F(Interface, BatchesAcrossTexturesUnlessThingsOverlap) {
    const std::string card = "{size: 200, Image: ui/panel, children: [{size: 50, Fill: }]}";
    LoadScene("- {size: 1500, Row: 50, children: [" + card + ", " + card + ", " + card + "]}");
    PaintedArea();
    // The cards stand side by side, so the panels can go in one batch and the fills in another.
    EXPECT_EQ(list.Batches().size(), 2u);
    LoadScene("[" + card + ", " + card + "]");
    PaintedArea();
    // These two cards lie on the same spot. The second panel has to cover the first fill, so
    // nothing can be merged.
    EXPECT_EQ(list.Batches().size(), 4u);
}

}  // namespace
