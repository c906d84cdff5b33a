/*
 * Decides from which main level the next party may start, and places gifts on the party's map. The
 * start level is worked out and saved when a party is cleared, and read back through
 * `LevelToStartAt`. The map part runs once, on creation.
 */
#include "events/juice_party/juice_party.hpp"

#include "events/framework/reward_views.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<JuiceParty::Data, LevelButtonsManager_JuiceParty> registration;

constexpr int REQUIRED_LEVEL_COUNT = 3;
constexpr int MAX_LOCAL_LEVEL_INDEX = 79;

}  // namespace

int JuiceParty::NextStartLevel(int newestLevelIndex) {
    // Were a world 100 levels, index 150 would give 151 + 3 = 154. Index 185 is late in its world,
    // as 85 is above 79, so it gives 200 + 3 = 203, the third level of the next world.
    const bool isLateInWorld = newestLevelIndex % LevelList::count > MAX_LOCAL_LEVEL_INDEX;
    const int from =
        isLateInWorld ? (newestLevelIndex / LevelList::count + 1) * LevelList::count : newestLevelIndex + 1;
    // Capped at the number of the very last level, which the player can still reach.
    return std::min(from + REQUIRED_LEVEL_COUNT, CurrentWorld::WORLD_COUNT * LevelList::count);
}

void JuiceParty::Data::OnCleared() {
    levelToStartAt = NextStartLevel(PlayerInfo::LevelIndex());
}

void LevelButtonsManager_JuiceParty::Describe(engine::Schema& schema) {
    LevelButtonsManager_IGE::Describe(schema);
    schema.Required("rewardPopupManagerPrefab", rewardPopupManagerPrefab);
    schema.Field("giftOffset", giftOffset);
}

void LevelButtonsManager_JuiceParty::OnCreate() {
    UpdateLevelButtonsStates();
    // Starting at the current level leaves out groups already won, while a half-finished group
    // keeps its gift, its last level being still ahead.
    for (int index = data->CurrentLevelIndex(); index < data->LevelCount(); ++index) {
        if (!data->IsLastOfGroup(index)) continue;
        const engine::Object& button = LevelButtons().at(index)->Owner();
        // Placed beside the button rather than under it, so a hidden button does not hide its
        // gift.
        IGERewardPopupManager& gift = engine::Instantiate(*rewardPopupManagerPrefab, button.Parent());
        gift.Owner().SetName(fmt::format("Gift{}", index + 1));
        // A hidden button leaves its place free, so the gift stands exactly there, without the
        // offset.
        gift.Owner().SetPosition(button.Position() + (button.IsActiveSelf() ? giftOffset : engine::Vec2(0)));
        gift.SetReward(data->GetRewardForGroup(data->GetLevelGroupIndex(index)));
    }
}
