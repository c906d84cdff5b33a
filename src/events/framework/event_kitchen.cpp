/*
 * Sets up an event's kitchen for the chosen level and passes the outcome back to the event. On
 * creation the upgrade manager rebuilds the kitchen from its base state. The win and lose signals
 * then go to the event's data, which moves its current level. The lose screen takes its texts and
 * price from that same data.
 */
#include "events/framework/event_kitchen.hpp"

#include "engine/text/text.hpp"
#include "gamedata/economy/gem_spending.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "kitchen/level/level_manager.hpp"

namespace InGameEvent {

namespace {
const engine::Registration<ResultRecorder, LevelResultManager_IGE, UpgradeManager, LoseConfirmationScreen_IGE>
    registration;
}

void ResultRecorder::Describe(engine::Schema& schema) {
    schema.Required("data", data);
}

void ResultRecorder::OnCreate() {
    LevelManager::Win().Add(this, [this] { data->RecordWin(); });
    LevelManager::Lose().Add(this, [this] { data->RecordLoss(); });
}

void LevelResultManager_IGE::SetResult(bool isCompleted, int) {
    if (isCompleted) RefundEnergy();
}

void UpgradeManager::UpgradeStep::Describe(engine::Schema& schema) {
    schema.Required("level", level);
    schema.Field("upgradables", upgradables);
    schema.Field("onApply", onApply);
}

void UpgradeManager::Describe(engine::Schema& schema) {
    schema.Required("kitchenDatabase", kitchenDatabase);
    schema.Field("upgradeSteps", upgradeSteps);
}

void UpgradeManager::OnCreate() {
    // Everything goes back to the base state first, because the steps below only add: upgrades
    // left from an earlier level would otherwise pile up.
    for (auto& ingredient : kitchenDatabase->GetIngredients()) ingredient->Lock();
    for (auto& upgradable : kitchenDatabase->GetUpgradables()) upgradable->ResetUpgrade();

    const CurrentLevelHolder& current = CurrentLevelHolder::Instance();
    const auto& levels = kitchenDatabase->Levels();
    const auto found = std::find(levels.begin(), levels.end(), current.Level());
    // Counted from 1, so the third level in the list gets 3 and takes the steps for levels up to
    // 3. A level that is not listed gets 0, which skips steps from 1 upwards.
    const int number = found == levels.end() ? 0 : int(found - levels.begin()) + 1;
    for (UpgradeStep& step : upgradeSteps) {
        if (number < step.level) continue;
        for (auto& upgradable : step.upgradables) upgradable->ApplyUpgrade();
        step.onApply.Invoke();
    }

    if (const SubLevel* subLevel = current.CurrentSubLevel()) subLevel->UnlockAllNecessaryIngredients(*kitchenDatabase);
    // Everything was locked a moment ago, which is no reason to point it out as new.
    for (auto& ingredient : kitchenDatabase->GetIngredients()) {
        ingredient->IsRecentlyUnlocked_Gameplay = false;
        ingredient->SetIsRecentlyUnlocked(false);
    }
}

}  // namespace InGameEvent

void LoseConfirmationScreen_IGE::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    LoseConfirmationScreenBase::Describe(schema);
    schema.Required("promptText", promptText);
    schema.Required("playPriceText", playPriceText);
    schema.Action("Retry", &LoseConfirmationScreen_IGE::Retry);
}

void LoseConfirmationScreen_IGE::OnCreate() {
    LoseConfirmationScreenBase::OnCreate();
    // With groups of five, level index 7 lies in group 1, so the text names level 1 * 5 + 1 = 6.
    promptText->SetParameter("LevelNumber", data->GetCurrentLevelGroupIndex() * data->GetLevelGroupSize() + 1);
    playPriceText->SetNumber(data->RetryPrice());
}

void LoseConfirmationScreen_IGE::Retry() {
    // Read once, so that the sum charged and the gems handed to the reloaded scene are the same.
    const int price = data->RetryPrice();
    InternalShoppingHelper::Instance().Purchase(
        price, [price] { LoadingManager::LoadScene(LoadingManager::CurrentScene(), {.gems = price}); },
        data->AnalyticsKey());
}
