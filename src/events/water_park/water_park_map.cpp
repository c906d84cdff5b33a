/*
 * Shows on the map and in the level window what the water park's levels give. Each level button
 * gets a decoration as its child, which redraws itself whenever the button reports an update. The
 * endless button picks a level by its turn and then raises the event that opens the window. The
 * parts of the level window read the current level on each activation. None of them keeps a count
 * of its own; the numbers come from the event's data.
 */
#include "events/water_park/water_park_map.hpp"

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/toasts/toast.hpp"
#include "engine/text/text.hpp"
#include "events/framework/reward_views.hpp"
#include "events/water_park/water_park_data.hpp"
#include "gamedata/kitchen_content/level.hpp"

namespace {

// LevelWindowWaterParkIndicator is not listed because it is abstract; its two subclasses are
// registered and inherit its fields.
const engine::Registration<LevelButtonWaterParkDecorationManager, LevelButtonsManager_WaterPark, EndlessLevelButton,
                           LevelWindowWaterParkEndlessManager, LevelWindowWaterParkLeaderboardIndicator,
                           LevelWindowWaterSplashIndicator>
    registration;
}  // namespace

LevelButtonWaterParkDecorationManager& LevelButtonWaterParkDecorationManager::Create(
    const LevelButtonWaterParkDecorationManager& original, LevelButton& levelButton) {
    // It has to be created below the button, because OnCreate looks for its LevelButton among the
    // parents.
    return engine::Instantiate(original, &levelButton.Owner());
}

void LevelButtonWaterParkDecorationManager::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("dropletIndicator", dropletIndicator);
    schema.Required("dropletCountText", dropletCountText);
    schema.Required("waterSplashIndicator", waterSplashIndicator);
    schema.Required("rewardPopupManager", rewardPopupManager);
}

void LevelButtonWaterParkDecorationManager::OnCreate() {
    levelButton = Owner().GetInParents<LevelButton>();
    levelButton->UiUpdated.Add(this, &LevelButtonWaterParkDecorationManager::UpdateUI);
}

void LevelButtonWaterParkDecorationManager::UpdateUI() {
    const int index = levelButton->Index();
    const int droplets = data->GetDropletCountForLevel(index);
    dropletIndicator->SetActive(droplets > 0);
    dropletCountText->SetNumber(droplets);
    waterSplashIndicator->SetActive(data->IsWaterSplashLevel(index));

    // Only the last level of a group carries the reward, and only from the current level on, so
    // groups that lie behind show none.
    const bool showsReward = index >= data->CurrentLevelIndex() && data->IsLastOfGroup(index);
    rewardPopupManager->Owner().SetActive(showsReward);
    if (showsReward) rewardPopupManager->SetReward(data->GetRewardForGroup(data->GetLevelGroupIndex(index)));
}

void LevelButtonsManager_WaterPark::Describe(engine::Schema& schema) {
    LevelButtonsManager_IGE::Describe(schema);
    schema.Required("waterParkDecorationManagerPrefab", waterParkDecorationManagerPrefab);
    schema.Required("rewardPopupManagerPrefab", rewardPopupManagerPrefab);
}

void LevelButtonsManager_WaterPark::OnCreate() {
    LevelButtonsManager_IGE::OnCreate();
    for (const auto& button : LevelButtons()) {
        // Hidden buttons are decorated as well, so the decoration is already in place if one is
        // shown later.
        LevelButtonWaterParkDecorationManager::Create(*waterParkDecorationManagerPrefab, *button);
        const engine::Object& place = button->Owner();
        // An active button shows the reward through its own decoration. That of an inactive button
        // is hidden along with it, so the popup made here goes under the button's parent, at the
        // same position.
        if (place.IsActiveSelf() || !data->IsLastOfGroup(button->Index())) continue;
        IGERewardPopupManager& popup = engine::Instantiate(*rewardPopupManagerPrefab, place.Parent());
        popup.Owner().SetPosition(place.Position());
        popup.SetReward(data->GetRewardForGroup(data->GetLevelGroupIndex(button->Index())));
    }
}

void EndlessLevelButton::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("lockedToast", lockedToast);
    schema.Required("openLevelWindowEvent", openLevelWindowEvent);
    schema.Action("OnClick", &EndlessLevelButton::OnClick);
}

void EndlessLevelButton::OnClick() {
    // The current level reaches LevelCount() only after the last ordinary level, and until then a
    // click just shows the toast.
    if (!data->IsEndless()) return BelkoAssets::ToastSystem::Toast::TryShow(lockedToast);
    // The turn starts anew with each group. If groups had 5 levels and there were 3 endless ones,
    // positions 0 to 4 would open levels 0, 1, 2, 0 and 1. Check asks for at least one endless
    // level, without which the remainder below would divide by zero.
    const int position = data->CurrentLevelIndex() % data->GetLevelGroupSize();
    const auto levels = data->EndlessLevels();
    ChooseEventLevel(levels[position % levels.size()].Get(), position);
    // Raised last, so that the level is already chosen when the window opens.
    openLevelWindowEvent->Raise();
}

void LevelWindowWaterParkEndlessManager::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Field("disableOnEndless", disableOnEndless);
    schema.Field("enableOnEndless", enableOnEndless);
}

void LevelWindowWaterParkEndlessManager::OnActivate() {
    const bool isEndless = data->IsEndless();
    for (const auto& object : disableOnEndless) object->SetActive(!isEndless);
    // An object that is in both lists ends up as this second loop sets it.
    for (const auto& object : enableOnEndless) object->SetActive(isEndless);
}

void LevelWindowWaterParkIndicator::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("potentialScoreText", potentialScoreText);
    schema.Required("content", content);
}

void LevelWindowWaterParkIndicator::OnActivate() {
    // The subclass decides what is counted. The text is set even at zero, when the content is
    // hidden.
    const int count = Count(*data);
    content->SetActive(count > 0);
    potentialScoreText->SetNumber(count);
}

int LevelWindowWaterParkLeaderboardIndicator::Count(const WaterPark::Data& event) const {
    return event.GetBallCountForCurrentLevel();
}

// This is zero on endless levels while balls are still given there, so the two badges can differ.
int LevelWindowWaterSplashIndicator::Count(const WaterPark::Data& event) const {
    return event.GetDropletCountForCurrentLevel();
}
