/*
 * Paints the stars of the chosen level and paints them again whenever the window raises `Enabled`.
 * The manager derives everything from `CurrentLevelHolder`, and each star only displays the
 * sprites and the flag that it is handed.
 */
#include "meta/level_window/level_window_stars.hpp"

#include "engine/ui/image.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "meta/level_window/level_window.hpp"

namespace {
const engine::Registration<LevelWindow_Star, LevelWindow_StarsManager> registration;
}

void LevelWindow_Star::Describe(engine::Schema& schema) {
    schema.Required("starImage", starImage);
    schema.Required("rewardIcon", rewardIcon);
    schema.Required("rewardGroup", rewardGroup);
    schema.Required("isCurrentIndicator", isCurrentIndicator);
}

void LevelWindow_Star::UpdateUI(engine::Sprite starSprite, engine::Sprite rewardSprite, bool isCurrent) {
    starImage->SetSprite(starSprite);
    rewardIcon->SetSprite(rewardSprite);
    // An empty sprite stands for no reward, and then the whole group is hidden along with the
    // icon.
    rewardGroup->SetActive(bool(rewardSprite));
    isCurrentIndicator->SetActive(isCurrent);
}

void LevelWindow_StarsManager::Describe(engine::Schema& schema) {
    schema.Required("row", row);
    schema.Field("stars", stars);
    schema.Field("filleds", filleds);
    schema.Field("golden", golden);
    schema.Field("gray", gray);
    schema.Field("keyCard", keyCard);
    schema.Field("gem", gem);
}

// Needs a `LevelWindow` among its parents, as that window's signal drives the later refreshes.
void LevelWindow_StarsManager::OnCreate() {
    const engine::Ref window = Owner().GetInParents<LevelWindow>();
    window->Enabled.Add(this, &LevelWindow_StarsManager::OnEnabled);
    OnEnabled();  // the window has announced its first opening already
}

void LevelWindow_StarsManager::OnEnabled() {
    const CurrentLevelHolder& chosen = CurrentLevelHolder::Instance();
    row->SetActive(!chosen.IsExtraLevel());
    if (chosen.IsExtraLevel()) return;

    // The index of the sub-level to play equals the number already won. At index 1, star 0 is
    // golden with no reward, star 1 is gray and marked as current, and star 2 is gray with its
    // reward showing; link 0 is lit and link 1 is not.
    const int won = chosen.SubLevelIndex();
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->UpdateUI(i < won ? golden : gray, i < won ? engine::Sprite() : RewardOf(i), i == won);
    for (int i = 0; i < std::ssize(filleds); ++i) filleds[i]->SetEnabled(i < won);
}

// The key card goes before the gem when a sub-level has both. In an event kitchen the ticket
// sub-level shows no key card and falls through to the gem test.
engine::Sprite LevelWindow_StarsManager::RewardOf(int subLevelIndex) const {
    const Level& level = *CurrentLevelHolder::Instance().Level();
    const engine::Ref subLevel = level.GetSubLevel(subLevelIndex);
    if (subLevelIndex == level.TicketSubLevelIndex() && !subLevel->MyKitchenInfo().IsEventKitchen()) return keyCard;
    return subLevel->GemReward() > 0 ? gem : engine::Sprite();
}
