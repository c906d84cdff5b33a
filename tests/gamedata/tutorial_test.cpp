/*
 * Plays a tutorial of two steps over a small scene with taps, waits and the back key. LoadLesson
 * builds the scene, Begin raises the event that opens the lesson, and each step then waits for an
 * event of its own: a tap on the background, then one on the visible hole. Finishing sets a flag
 * in the saved preferences, and a lesson that runs once stays shut from then on.
 */
#include "belko_assets/events/game_event.hpp"
#include "engine/ui/button.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "gamedata/progress/current_level.hpp"
#include "support/game_test.hpp"

namespace {

class Tutorials : public SceneTest {
protected:
    Tutorials() { LoadLesson(); }

    // Tests call this again to build the lesson afresh, so that it starts with what has changed
    // since, such as the finished flag or another sublevel.
    void LoadLesson() {
        LoadScene(R"(
- {name: Back, GameplayBackButton: {defaultAction: Pause.SetActive(true), tutorialProvider: Overlay}}
- {name: Pause, active: false}
- {name: Grill, template: ui/button, at: [-500, -300]}
- {name: Bin, template: ui/button, at: [500, -300]}
- {name: Overlay, template: tutorials/overlay}
- name: Lesson
  Tutorial:
    tutorialProvider: Overlay
    correspondingSublevel: {level: 0, subLevel: 0}
    goToNextEvent: notices/open
    runOnce: true
    sendAnalyticsEvent: true
    key: first-burger
    tutorialActions:
      - {localizedMessageContent: UI/Start, blockInput: true, backgroundTint: 1, goToNextEvent: tutorials/background_tapped}
      - {visibleAreas: [{target: Grill, showHand: true}], blockInput: true, goToNextEvent: tutorials/hole_tapped})");
    }
    static void Begin() { engine::Assets::Load<GameEvent>("notices/open").Raise(); }
    static bool IsOccupied() { return Named<TutorialProvider>("Overlay").IsOccupied(); }
};

TEST_F(Tutorials, LeadThePlayerTapByTapAndRunOnce) {
    int grillTaps = 0;
    Named<engine::Button>("Grill").onClick.Add(this, [&] { ++grillTaps; });
    // The game's clock stands still, so the lesson has to get through its steps on real time.
    engine::Time::SetScale(0);
    Begin();
    game.TapAt({20, 20});  // too soon to have been read
    // The step blocks input, so this must not open Pause, which the handler would otherwise do.
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.ShowsText("Start"));
    EXPECT_FALSE(game.CanTap("Grill"));
    EXPECT_FALSE(game.IsActive("Pause"));

    game.TapAt({20, 20});
    EXPECT_FALSE(game.ShowsText("Start"));
    EXPECT_FALSE(game.CanTap("Bin"));
    // The visible area lies over Grill, so this one tap both reaches the button and ends the last
    // step.
    game.Tap("Grill");
    game.Wait(1);
    EXPECT_EQ(grillTaps, 1);
    EXPECT_TRUE(game.CanTap("Bin"));
    EXPECT_FALSE(game.IsActive("Overlay/Content"));
    EXPECT_TRUE(FileBasedPrefs::GetBool("tutorial_isFinished_first-burger"));

    LoadLesson();
    Begin();
    EXPECT_FALSE(IsOccupied());
}

TEST_F(Tutorials, SkipNoStepAfterBeingReactivated) {
    Named("Lesson").SetActive(false);
    // If the lesson were listening twice after this, one event could carry it past the first step,
    // and Start would be gone.
    Named("Lesson").SetActive(true);
    Begin();
    game.Wait(1);
    EXPECT_TRUE(game.ShowsText("Start"));
}

TEST_F(Tutorials, StayOutOfOtherSubLevels) {
    // The lesson belongs to sublevel 0, so it must ignore its event while sublevel 1 is current.
    CurrentLevelHolder::Instance().SetSubLevelIndex(1);
    LoadLesson();
    Begin();
    EXPECT_FALSE(IsOccupied());
}

}  // namespace
