/*
 * Keeps a stored count of losses for each level, raised by one on the level manager's Lose event
 * and cleared on Win. Initialize has to run before either event for it to be counted.
 */
#include "kitchen/level/consecutive_loss_count.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "kitchen/level/level_manager.hpp"

namespace {

// Without a level manager, or with a negative kitchen index, the answer is false and the handlers
// leave the counts alone.
bool IsInMainKitchen() {
    const auto* level = LevelManager::Instance();
    return level && level->CurrentSubLevel().MyKitchenInfo().Index() >= 0;
}

}  // namespace

void ConsecutiveLossCount::Initialize() {
    LevelManager::Win().Add(&WinEventHandler);
    LevelManager::Lose().Add(&LoseEventHandler);
}

std::string ConsecutiveLossCount::GetPreferenceKey(int levelIndex) {
    return fmt::format("consecutiveLossCount_{0}", levelIndex);
}

int ConsecutiveLossCount::Get(int levelIndex) {
    return PrefInt(GetPreferenceKey(levelIndex)).Get();
}

void ConsecutiveLossCount::Set(int levelIndex, int value) {
    const PrefInt count(GetPreferenceKey(levelIndex));
    if (value == 0)
        count.Delete();
    else
        count.Set(value);
}

void ConsecutiveLossCount::WinEventHandler() {
    engine::Log::Info("HOW MANY OF THESE ARE THERE");
    if (IsInMainKitchen()) Set(CurrentLevelHolder::LevelIndex(), 0);
}

// Leaving an unfinished level raises Lose as well, so it counts like a defeat: a stored 2 becomes
// 3.
void ConsecutiveLossCount::LoseEventHandler() {
    engine::Log::Info("HOW MANY OF THESE ARE THERE 2");
    const int levelIndex = CurrentLevelHolder::LevelIndex();
    if (IsInMainKitchen()) Set(levelIndex, Get(levelIndex) + 1);
}
