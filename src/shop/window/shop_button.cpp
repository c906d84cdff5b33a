/*
 * Sets up the shop button's decorations when it is created, and on a click opens the shop at a
 * page that depends on the tutorial.
 */
#include "shop/window/shop_button.hpp"

#include "gamedata/economy/gem_spending.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/map_records.hpp"

namespace {

const engine::Registration<ShopButton> registration;

constexpr int boosterTutorialLevelIndex = 12;

// Kept in an engine slot and not in the button, so a button created after a click finds it and
// leaves its mark hidden.
struct ShopButtonStatics {
    bool isClicked = false;
};

}  // namespace

void ShopButton::Describe(engine::Schema& schema) {
    schema.Required("mainInfo_Remote", mainInfo_Remote);
    schema.Required("particle", particle);
    schema.Required("mark", mark);
    schema.Action("OnClick", &ShopButton::OnClick);
}

void ShopButton::OnCreate() {
    particle->SetActive(mainInfo_Remote->ShopButtonParticle());
    mark->SetActive(mainInfo_Remote->ShopButtonMark() && !engine::Slot<ShopButtonStatics>().isClicked);
}

void ShopButton::OnClick() {
    engine::Slot<ShopButtonStatics>().isClicked = true;
    mark->SetActive(false);

    ShopOpener& opener = ShopOpener::Instance();
    // In the tutorial, only level index 12 leads to the boosters. Other levels open the bundles.
    if (!MapTutorialState::Current().isRunning)
        opener.OpenBundlesPage("ShopButton");
    else if (PlayerInfo::LevelIndex() == boosterTutorialLevelIndex)
        opener.OpenBoostersPage("Tutorial");
    else
        opener.OpenBundlesPage("Tutorial");
}
