/*
 * Defines the picture tours of the map's windows, the upgrade scene, the pantries and the map's
 * tutorials. A tour is a name and a function that gets a game driver and a callback for taking
 * pictures. It boots the game with a chosen player, changes game data directly where a picture
 * needs it, then taps its way from window to window. Data is changed before the scene that shows
 * it is loaded, and waits between taps and pictures let the windows settle.
 */
#include "dev/driver/map_driver.hpp"
#include "dev/gallery/gallery.hpp"
#include "dev/sandbox/sandbox.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"

namespace dev {
namespace {

using engine::Assets;

void Enter(GameDriver& game, GameScene scene) {
    LoadingManager::LoadScene(scene);
    game.WaitForScene();
}

// LoadScene takes no kitchen, so the choice travels through the shared holder and has to be set
// before the scene is entered.
void EnterUpgrades(GameDriver& game, const std::string& kitchen) {
    UpgradingKitchenHolder::Instance().SetKitchenInfo(Assets::Load<KitchenInfo>("kitchens/" + kitchen + "/info"));
    Enter(game, GameScene::Upgrade);
}

void TapAndShoot(GameDriver& game, const Shoot& shoot, std::string_view what, const std::string& name) {
    game.Tap(what);
    game.Wait(1);
    shoot(name);
}

// The settings go into the options before the boot, so that the game starts with the sandbox's
// values.
const GalleryTour windows("map_windows", [](GameDriver& game, const Shoot& shoot) {
    Sandbox sandbox;
    game.options.settings = sandbox.GameSettings();
    BootOnMap(game, {.level = 26});
    // Leaves the map as it was found: Back closes the window, and the half second lets it go
    // before the next button is tapped.
    const auto visit = [&](std::string_view button, const std::string& name) {
        TapAndShoot(game, shoot, button, name);
        game.Back();
        game.Wait(0.5f);
    };

    EnterUpgrades(game, "breakfast_cafe");
    // From here the player's data is changed while the upgrade scene is up, and the map is loaded
    // anew after it. Energy is used three times before its window is pictured.
    for (int i = 0; i < 3; ++i) Energy::Instance().Use();
    DailyBonusInfo::Instance().SetStreak(2);
    Assets::Load<Achievement>("achievements/customers").SetStars(3);
    Assets::Load<Achievement>("achievements/likes").SetStars(1);
    Assets::Load<Achievement>("achievements/likes").Add(320);
    Assets::Load<Achievement>("achievements/combo_3").Add(6);
    // Tasks with index 0 and 1 get their whole count and the others a third of it: of 30 they get
    // 30 and 10. That leaves finished tasks for the collect buttons tapped at the end.
    for (const auto& task : DailyTaskManager::Instance().DailyTasks())
        task->SetCount(task->Info().count / (task->Index() < 2 ? 1 : 3));
    Enter(game, GameScene::World);
    game.Wait(1.3f);
    shoot("map_banners");
    // The level window stands open after the first picture and has to go before the map's own
    // buttons are tapped.
    game.Tap("LevelWindow/Close");
    game.Wait(7);

    visit("SettingsButton", "settings");
    visit("EnergyCounter", "energy");
    visit("DailyBonusButton", "daily_bonus");
    visit("AchievementButton", "achievements");
    // Not a visit, since the frames are a tab of the same window; the visit on the next line
    // closes it for both.
    TapAndShoot(game, shoot, "ProfileButton", "profile_pictures");
    visit("FramesTab", "profile_frames");
    game.Tap("TaskButton");
    TapAndShoot(game, shoot, "Task1/CollectButton", "daily_tasks");
    // The first reward is collected before the picture of the tasks and the second after it, both
    // ahead of the bonus.
    game.Tap("Task2/CollectButton");
    TapAndShoot(game, shoot, "BonusButton", "daily_tasks_bonus");
});

const GalleryTour bonusInShop("map_windows_bonus_in_shop", [](GameDriver& game, const Shoot& shoot) {
    Sandbox sandbox;
    // Has to come before GameSettings is called, whose result is what the game boots with.
    sandbox.SetRemoteValue("mainInfo", R"({"shopType": 0})");
    game.options.settings = sandbox.GameSettings();
    BootOnMap(game, {.level = 15});
    DailyBonusInfo::Instance().SetStreak(2);
    TapAndShoot(game, shoot, "ShopButton", "daily_bonus_in_shop");
});

const GalleryTour upgrades("upgrades", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 5, .coins = 130});
    EnterUpgrades(game, "burger_grill");
    game.Wait(2.5f);
    shoot("upgrades_lesson");
    TapAndShoot(game, shoot, "Tiles/BurgerPattyBakePlace", "upgrades_menu");
    // This purchase and its overlay must be over before the grid is pictured and the second tile
    // tapped.
    game.Tap("BuyButton");
    game.Wait(3);
    game.Tap("Overlay/Background");
    game.Wait(1);
    shoot("upgrades_grid");
    game.Tap("Tiles/BurgerPattyDispenser");
    TapAndShoot(game, shoot, "BuyButton", "upgrades_with_gems");
});

const GalleryTour pantries("pantries", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 715});
    for (const std::string& kitchen : blueprint::Kitchen::Ids()) {
        const auto& database = Assets::Load<KitchenDatabase>("kitchens/" + kitchen + "/database");
        // Unlocks what the first sublevel of every level needs, before the kitchen's upgrade scene
        // is loaded to show it.
        for (auto& level : database.Levels()) level->GetSubLevel(0)->UnlockAllNecessaryIngredients(database);
        EnterUpgrades(game, kitchen);
        game.Wait(3);
        shoot("pantry_" + kitchen);
    }
});

const GalleryTour tutorials("map_tutorials", [](GameDriver& game, const Shoot& shoot) {
    for (int level : {2, 3, 5, 9, 12, 13, 14, 18, 21, 25, 27, 35, 41}) {
        // A folder for each level keeps the progress of one player from reaching the next. The
        // game is killed at the end of the turn, while the folder is still in scope.
        const platform::TemporaryFolder folder;
        game.options.dataFolder = folder.Path();
        BootAtMapTutorial(game, {.level = level});
        int step = 0;
        // The callback counts up before it names a picture, so level 5 gives map_tutorial_5_1,
        // then map_tutorial_5_2. The count starts again with each level.
        FollowMapTutorials(game, [&] { shoot(fmt::format("map_tutorial_{}_{}", level, ++step)); });
        game.Kill();
    }
});

}  // namespace
}  // namespace dev
