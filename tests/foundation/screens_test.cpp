/*
 * Plays small scenes to pin down how screens, windows, notices and toasts open, close and share
 * the Back key. Tests open things through their controllers, tap or press Back, and then wait,
 * because closing runs through an animation and its result is seen only when that has ended.
 */
#include "belko_assets/screens/ui_screen.hpp"
#include "belko_assets/toasts/toast.hpp"
#include "foundation/tutorials/tutorial_visible_area.hpp"
#include "foundation/windows/notice.hpp"
#include "foundation/windows/window_controller.hpp"
#include "support/game_test.hpp"

namespace {

using BelkoAssets::ToastSystem::Toast;
using BelkoAssets::UiScreenSystem::UiScreen;

class Screens : public SceneTest {
protected:
    // Until the closing animation has ended the screen still counts as shown, hence the wait.
    void BackAndSettle() {
        game.Back();
        game.Wait(0.5f);
    }
};

TEST(TutorialRings, ShrinkToStayOnTheScreenButNotBelowAFingersWidth) {
    const engine::Rect screen{{-960, -540}, {960, 540}};
    // The ring reaches 144 units from its centre at scale 1, so the scale is held to the distance
    // from the nearest edge over 144. The last case would give 10/144, about 0.07, and stops at
    // the floor of 0.45.
    const struct {
        float scale;
        engine::Vec2 center;
        float fitted;
    } cases[] = {
        {0.8f, {0, 0}, 0.8f},        // in the middle, as authored
        {0, {0, 0}, 1},              // unsaid is 1
        {1, {0, 540 - 72}, 0.5f},    // 72 units below the top: half of the ring's 144
        {1.6f, {960 - 144, 0}, 1},   // beside the right edge
        {1, {-960 + 10, 0}, 0.45f},  // on the edge itself, still wide enough to tap
    };
    for (auto [scale, center, fitted] : cases)
        EXPECT_FLOAT_EQ(TutorialVisibleArea::FittingScale(scale, center, screen), fitted)
            << center.x << ", " << center.y;
}

TEST_F(Screens, HideThroughTheirAnimationAndTakeNoSecondTap) {
    LoadScene(R"(
- name: Gift
  template: screens/screen
  children: [{name: Claim, template: ui/button, with: {onClick: Hide}}])");
    auto& screen = Named<UiScreen>("Gift");
    int hidden = 0;
    screen.onHide.Add(this, [&] { ++hidden; });
    EXPECT_FALSE(game.CanTap("Claim"));

    screen.Hide();  // must not be held against the next showing
    screen.Show();
    game.Wait(1);
    game.Tap("Claim");
    // Hiding has begun, so the button is dead although the screen still shows.
    EXPECT_FALSE(game.CanTap("Claim"));
    EXPECT_TRUE(screen.IsShown());
    game.Wait(0.5f);
    EXPECT_FALSE(screen.IsShown());
    EXPECT_EQ(hidden, 1);

    screen.Show();
    game.Tap("Close");
    game.Wait(0.5f);
    EXPECT_EQ(hidden, 2);
}

TEST_F(Screens, TheBackKeyClosesTheLatestThatIsStillOpen) {
    LoadScene(R"(
- {name: Back, GameplayBackButton: {defaultAction: Pause.SetActive(true)}}
- {name: Pause, active: false}
- {name: First, template: screens/full_screen}
- {name: Second, template: screens/window}
- {name: Third, template: screens/screen})");
    Named<UiScreen>("First").Show();
    Named<WindowController>("Second").OpenWindow();
    Named<UiScreen>("Third").Show();
    // Ends Third without the Back key. It must leave the order of open ones too, or the first
    // press below would be spent on it.
    Named<UiScreen>("Third").OnHidden();

    BackAndSettle();
    EXPECT_FALSE(WindowController::IsWindowOpen());
    EXPECT_TRUE(Named<UiScreen>("First").IsShown());
    BackAndSettle();
    EXPECT_FALSE(Named<UiScreen>("First").IsShown());
    EXPECT_FALSE(Named("Pause").IsActive());
    BackAndSettle();
    EXPECT_TRUE(Named("Pause").IsActive());
}

TEST_F(Screens, OnTheMapBackClosesWindowsLatestFirstAndThenOffersToQuit) {
    LoadScene(R"(
- {name: Exit, template: screens/exit_window}
- {name: Shop, template: screens/window}
- {name: Tasks, template: screens/window})");
    // Opening Shop again moves it to the top, so Back closes Shop first and then Tasks.
    for (const char* name : {"Shop", "Tasks", "Shop"}) Named<WindowController>(name).OpenWindow();

    BackAndSettle();
    EXPECT_FALSE(Named<WindowController>("Shop").IsOpen());
    EXPECT_TRUE(Named<WindowController>("Tasks").IsOpen());
    BackAndSettle();
    EXPECT_FALSE(WindowController::IsWindowOpen());
    BackAndSettle();
    game.Tap("Exit/Quit");
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(Screens, ANoticeReplacesTheLastEvenWhileItCloses) {
    LoadScene("- {name: Notice, template: screens/notice_window}");
    auto& notices = engine::Assets::Load<NoticeTextManager>("notices/manager");
    notices.ShowNotice("Soup");
    notices.ShowNotice("Salad");
    game.Wait(0.5f);
    EXPECT_TRUE(game.ShowsText("Salad"));

    game.Tap("OK");
    // The first notice is still closing here; the end of its animation must not take the new text
    // away.
    notices.ShowNotice("Pudding");
    game.Wait(1);
    EXPECT_TRUE(game.ShowsText("Pudding"));

    // Leaving the scene while the notice is open must not leave a window counted as open.
    LoadScene("- {name: Elsewhere}");
    EXPECT_FALSE(WindowController::IsWindowOpen());
}

TEST_F(Screens, ANewToastStartsItsTimeAfresh) {
    Toast::TryShow("Nobody listens");
    LoadScene("- {name: Toast, template: screens/toast}");
    Toast::TryShow(engine::Term("UI/LevelNumber"), {{"Level", "12"}});
    game.Wait(2);
    EXPECT_TRUE(game.ShowsText("Level 12"));
    // This comes 2 seconds into the first toast. The new one is seen at 2 seconds of its own time
    // and gone at 3; on the first one's time it would have gone sooner.
    Toast::TryShow("Soup");
    game.Wait(2);
    EXPECT_TRUE(game.ShowsText("Soup"));
    game.Wait(1);
    EXPECT_FALSE(game.ShowsText("Soup"));
}

}  // namespace
