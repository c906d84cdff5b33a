/*
 * Photographs the chest and cupcake windows on their own, without going through the map. It opens
 * the game, sets the language and the stored player, then instantiates just the two buttons and
 * their windows. From there the stores are changed between taps, so that the same buttons lead to
 * each state in turn.
 */
#include "dev/gallery/gallery.hpp"
#include "gamedata/cupcakes/main_menu_cupcake.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/progress/player_info.hpp"

namespace dev {
namespace {

engine::Object& Add(std::string_view address) {
    return engine::Instantiate(engine::Assets::LoadTemplate(address));
}

const GalleryTour tour("chest_and_cupcakes", [](GameDriver& game, const Shoot& shoot) {
    game.Open();
    engine::Localization::SetCurrentLanguage(game.options.language);
    StorePlayer({.level = 31, .isAtChest = true});
    engine::Object& chest = Add("chest/button");
    // Taps look objects up by name, so this must agree with the "ChestButton" tapped below.
    chest.SetName("ChestButton");
    Add("cupcakes/button").SetPosition({400, 0});
    Add("chest/windows");
    Add("cupcakes/windows");
    const auto tapAndShoot = [&](std::string_view button, const std::string& name) {
        game.Tap(button);
        game.Wait(2);
        shoot(name);
    };

    PlayerInfo::Instance().SetKeys(7);
    tapAndShoot("ChestButton", "chest_window");
    // Added while the chest window is still open, so closing it shows the button in its new state,
    // and the next tap on it leads to the reward.
    PlayerInfo::Instance().AddKeyCard();
    tapAndShoot("ChestWindow/Close", "chest_ready");
    tapAndShoot("ChestButton", "chest_reward");
    game.Tap("Claim");

    auto& storage = engine::Assets::Load<MainMenuCupcake>("economy/cupcake_storage");
    storage.Cupcake().SetCount(12);
    tapAndShoot("CupcakeButton", "cupcake_window");
    tapAndShoot("CupcakeWindow/Collect", "cupcake_collecting_window");
    // Raised while the window is up, before the tap that brings on the last picture.
    storage.SetStorageCapacity(100);
    tapAndShoot("CollectSome", "cupcake_window_at_its_largest");
});

}  // namespace
}  // namespace dev
