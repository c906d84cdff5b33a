/*
 * Pictures the shop in both layouts, then the offers, purchase screens and ad windows around it.
 * The tour boots once and changes the shop's layout in the running game through the remote record.
 * Windows that the map has no ready button for are opened through their event assets. The last
 * part plays a custom level to its failure, so it comes after everything that needs the map.
 */
#include "belko_assets/events/game_event.hpp"
#include "dev/driver/custom_level.hpp"
#include "dev/driver/map_driver.hpp"
#include "dev/gallery/gallery.hpp"
#include "dev/sandbox/sandbox.hpp"
#include "engine/core/screen.hpp"
#include "engine/text/localization.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/remote/map_records.hpp"
#include "monetization/ads/ad_reward.hpp"
#include "monetization/ads/reward_ad_manager.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "shop/ads/ad_window.hpp"
#include "shop/boosters/booster_windows.hpp"

using engine::Assets;

namespace dev {
namespace {

// Changes a copy of the record's data and sets it back whole, so the fields other than shopType
// keep their values.
void UseLayout(int shopType) {
    auto& record = Assets::Load<MainInfo_RemoteConfigData>("remote/main_info");
    MainInfo_Remote data = record.Data();
    data.shopType = shopType;
    record.SetData(data);
}

const GalleryTour tour("shop", [](GameDriver& game, const Shoot& shoot) {
    const Sandbox sandbox;
    game.options.settings = sandbox.GameSettings();
    const auto settleAndShoot = [&](const std::string& name) {
        game.Wait(1.2f);
        shoot(name);
    };
    // Back closes the topmost window, so whatever lies under it is there for the next call.
    const auto shootAndClose = [&](const std::string& name) {
        settleAndShoot(name);
        game.Back();
        game.Wait(0.3f);
    };

    BootOnMap(game, {.level = 30, .hasOffersAhead = true});
    // The two offers come one after the other, so the first has to be closed before the second is
    // pictured.
    shootAndClose("special_offer");
    shootAndClose("character_offer");
    game.Wait(10);
    shoot("offer_buttons");

    for (const int shopType : {0, 1}) {
        const std::string layout = shopType == 0 ? "shop_window" : "shop_panel";
        UseLayout(shopType);
        game.Tap("ShopButton");
        settleAndShoot(layout + "_bundles");
        // The shelves, and the way their list runs, are mirrored for a right-to-left reader.
        const float side = engine::Localization::IsRightToLeft() ? -1 : 1;
        // Drags the list three times towards its end. The window's list runs vertically, 570 units
        // a drag from -300 to 270; the panel's runs sideways, 1200 units from 540 to -660, or from
        // -540 to 660 when mirrored.
        for (int drag = 0; drag < 3; ++drag)
            game.Drag(engine::Screen::ToPixels({540 * side, -300}),
                      engine::Screen::ToPixels(shopType == 0 ? engine::Vec2(540 * side, 270)
                                                             : engine::Vec2(-660 * side, -300)));
        settleAndShoot(layout + "_more_bundles");
        game.Tap("GemsTab");
        settleAndShoot(layout + "_gems");
        game.Tap("BoostersTab");
        settleAndShoot(layout + "_boosters");
        game.Tap("NoBurnRow/Info");
        shootAndClose("booster_description");
        // The description is closed already; in this layout a second Back closes the shop too, so
        // that ShopButton can be tapped on the next turn.
        if (shopType == 0) game.Back();
    }

    // Raising the events by hand brings up the waiting screen with no purchase made. Both pictures
    // fall between start and success, the later one 6.2 seconds after the start.
    Monetization::Shopping::ShoppingManager::PurchaseStarted().Raise("");
    settleAndShoot("purchase_wait");
    game.Wait(5);
    shoot("purchase_wait_later");
    Monetization::Shopping::ShoppingManager::PurchaseSucceeded().Raise("");
    game.Back();
    game.Wait(0.3f);

    auto& adWindow = Assets::Load<AdWindowEvent>("shop/ad_window");
    adWindow.OpenAdWindow(Assets::Load<AdReward>("ads/coin"));
    shootAndClose("ad_offer");
    Assets::Load<RewardWindowEvent>("ads/reward_window").OpenRewardWindow(Assets::Load<AdReward>("ads/gem"));
    shootAndClose("ad_reward");
    auto& addTime = Assets::Load<Booster>("boosters/add_time");
    Assets::Load<BoosterWindowsManager>("shop/booster_windows").OpenPurchaseWindow(addTime, "Gallery");
    shootAndClose("booster_purchase");
    Assets::Load<GameEvent>("economy/low_gems").Raise();
    shootAndClose("low_gem_offer");

    // Leaves the player without this booster before the level begins.
    addTime.SetCount(0);
    PlayCustomLevel(game, "time=3 coins=900 gap=3-3 patience=30 | 0");
    // Nobody plays the level; the tour waits for it to fail and for the pack to be offered.
    game.WaitUntil([&] { return game.IsActive("FailPack/Content"); });
    shootAndClose("fail_pack");
    // Closing the pack leaves the screen with its button, which gets a picture of its own.
    settleAndShoot("fail_pack_button");
    game.Quit();
});

}  // namespace
}  // namespace dev
