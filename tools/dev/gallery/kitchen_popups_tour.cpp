/*
 * Photographs the kitchen's lessons and its pause, fail, lose and win windows. The first tour
 * follows the tutorial of a new player by tapping what each lesson asks for. The second sets up
 * custom levels and opens the menus directly, so that it need not play a level to each possible
 * end. Both rely on waits to let a window arrive before its picture.
 */
#include "dev/driver/custom_level.hpp"
#include "dev/driver/map_driver.hpp"
#include "dev/gallery/gallery.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/popups/fail_menu.hpp"
#include "kitchen/popups/win_menu.hpp"

namespace dev {
namespace {

const GalleryTour firstLevel("first_level", [](GameDriver& game, const Shoot& shoot) {
    const auto shootAfter = [&](float seconds, const std::string& name) {
        game.Wait(seconds);
        shoot(name);
    };
    game.Boot();
    game.WaitForScene();
    shootAfter(1.4f, "level_intro");
    shootAfter(5, "lesson_welcome");
    game.Tap("TutorialOverlay/Background");
    // Each lesson is shot before its target is tapped, since the tap moves the tutorial on. The
    // first pass shoots "lesson_patty", then taps "PattyTub".
    for (const auto& [lesson, target] :
         {std::pair{"patty", "PattyTub"}, {"bun", "BunTub"}, {"cooked", "Grill/Place1"}, {"serve", "Board/Place1"}}) {
        shootAfter(4, fmt::format("lesson_{}", lesson));
        game.Tap(target);
    }
    shootAfter(3, "lesson_goal");
    game.Tap("TutorialOverlay/Background");

    // The patty is left on the heat on purpose; the wait of up to 30 seconds covers its cooking
    // and burning.
    game.Tap("PattyTub");
    game.WaitUntil([&] { return game.IsActive("TutorialOverlay/ContinueHint"); }, 30);
    shoot("lesson_burnt");
    game.Tap("TutorialOverlay/Background");
    shootAfter(2, "lesson_trash");
});

const GalleryTour popups("kitchen_popups", [](GameDriver& game, const Shoot& shoot) {
    const auto tapAndShoot = [&](std::string_view button, const std::string& name) {
        game.Tap(button);
        game.Wait(1.5f);
        shoot(name);
    };
    BootOnMap(game, {.level = 15});
    // Energy and the booster count are changed before the level loads, so the windows in it meet
    // these values.
    Energy::Instance().Use();
    engine::Assets::Load<Booster>("boosters/add_time").SetCount(0);

    PlayCustomLevel(game, "time=90 likes=12 noUpsetCustomer gems=2 key | 0");
    // Loads the kitchen afresh, so that the 1.4 seconds count from its arrival and the intro is
    // still up.
    LoadingManager::LoadScene(GameScene::Kitchen);
    game.WaitForScene();
    game.Wait(1.4f);
    shoot("level_intro_with_rule");
    game.Wait(8);
    tapAndShoot("PauseButton", "pause");
    tapAndShoot("Pause/Exit", "exit_confirmation");
    game.Tap("Stay");

    // Paused so that the level does not run on behind menus that are opened by hand.
    LevelManager::Current().SetPause(true);
    auto& failMenu = *engine::FindFirst<FailMenu>();
    using enum FailMenu::PromptType;
    for (const auto type : {outOfTime, outOfCustomers, burned, trashed, upsetCustomer}) {
        // Clears away the prompt of the pass before, so that each type opens anew.
        failMenu.Close(false);
        failMenu.Open(type);
        // Put on show by hand, whether or not an ad is ready.
        failMenu.Owner().Search("AdOffer")->SetActive(type != upsetCustomer);
        game.Wait(1.2f);
        shoot(fmt::format("fail_{}", engine::EnumName(type)));
    }
    // The last prompt of the loop is still open, and its button leads on to the confirmation.
    tapAndShoot("Fail/GiveUp", "lose_confirmation");
    tapAndShoot("LoseConfirmation/GiveUp", "lose");

    // The level before was given up, so the win window gets a new one to open over.
    PlayCustomLevel(game, "time=90 coins=100 gems=2 key | 0");
    auto& winMenu = *engine::FindFirst<WinMenu_New>();
    winMenu.Open(120, 30);
    winMenu.Owner().Search("DoubleCoins")->SetActive(true);
    game.Wait(3.5f);
    shoot("win");
});

}  // namespace
}  // namespace dev
