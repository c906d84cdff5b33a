/*
 * Picks, stores and rotates the level that each reached kitchen offers for a replay. The
 * candidates are worked out afresh from the level states on each call, while the chosen index is
 * saved per kitchen. `Offer` keeps the saved index and the level's `Extra` state in step, and
 * `SetNextExtraJob` takes that state back before it offers another level. The player's level index
 * must be known first, since it bounds both kitchens and candidates.
 */
#include "gamedata/progress/extra_job_manager.hpp"

#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/save/saved.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<ExtraJobManager> registration;

/// The first restaurant's levels are too short to be worth a replay.
constexpr int firstJobLevel = 15;
const SavedInt playedCount{"ExtraJobPlayedCount"};

int Clamped(int kitchenIndex) {
    return std::clamp(kitchenIndex, 0, ExtraJobManager::MaxKitchenIndex());
}

SavedInt StoredJob(int kitchenIndex) {
    return SavedInt(fmt::format("ExtraJobLevelIndex_{}", Clamped(kitchenIndex)));
}

// The result is in ascending order, which `SetNextExtraJob` needs for its search. With the player
// at level 50, kitchen 1 covers 40 to 49, as the end is the smaller of 80 and 50.
std::vector<int> ThreeStarsLevels(int kitchenIndex) {
    const int first = Clamped(kitchenIndex) * ExtraJobManager::levelsPerKitchen;
    const int end = std::min(first + ExtraJobManager::levelsPerKitchen, PlayerInfo::LevelIndex());
    std::vector<int> levels;
    // `Extra` ranks above `ThreeStars`, so the level now on offer is in the list too.
    for (int level = std::max(first, firstJobLevel); level < end; ++level)
        if (LevelStateManager::GetState(level) >= LevelState::ThreeStars) levels.push_back(level);
    return levels;
}

}  // namespace

ExtraJobManager& ExtraJobManager::Instance() {
    return engine::Assets::Load<ExtraJobManager>("player/extra_jobs");
}

int ExtraJobManager::MaxKitchenIndex() {
    // The newest level is not yet won, so a kitchen counts once a level in it lies behind the
    // player: 40 gives 0 and 41 gives 1. For a new player -1 / 40 truncates to 0.
    return (PlayerInfo::LevelIndex() - 1) / levelsPerKitchen;
}

int ExtraJobManager::PlayedCount() const {
    return playedCount;
}

void ExtraJobManager::SetPlayedCount(int count) {
    playedCount = count;
}

bool ExtraJobManager::HasExtraJob(int kitchenIndex) const {
    return ThreeStarsLevels(kitchenIndex).size() > 1;
}

int ExtraJobManager::GetExtraJobIndex(int kitchenIndex) const {
    return StoredJob(kitchenIndex);
}

void ExtraJobManager::SetExtraJobIndex(int kitchenIndex, int jobIndex) {
    StoredJob(kitchenIndex).Set(jobIndex);
}

int ExtraJobManager::GetDefaultExtraJobIndex(int kitchenIndex) const {
    const std::vector<int> levels = ThreeStarsLevels(kitchenIndex);
    return levels.empty() ? 0 : levels.front();
}

void ExtraJobManager::SetFirstExtraJobs() {
    for (int kitchen = 0; kitchen <= MaxKitchenIndex(); ++kitchen) {
        // A stored job outside its own kitchen (a damaged save) counts as none, or the map would point at nothing.
        const int job = GetExtraJobIndex(kitchen), first = kitchen * levelsPerKitchen;
        // Zero can stand for "no job" because candidates start at `firstJobLevel`.
        const bool isOffered = job != 0 && job >= first && job < first + levelsPerKitchen;
        if (!isOffered && HasExtraJob(kitchen)) Offer(kitchen, GetDefaultExtraJobIndex(kitchen));
    }
}

void ExtraJobManager::SetNextExtraJob(int kitchenIndex) {
    const int current = GetExtraJobIndex(kitchenIndex);
    std::vector<int> others = ThreeStarsLevels(kitchenIndex);
    std::erase(others, current);
    if (current != 0) LevelStateManager::ExtraState(current, false);
    if (others.empty()) return engine::Log::Error("SetNextExtraJob");

    // The offer moves upwards and wraps round: with 17, 20 and 31 as candidates, 20 is followed by
    // 31, and 31 by 17. Without a current job, 0, it starts at the first.
    const auto next = std::ranges::upper_bound(others, current);
    Offer(kitchenIndex, next != others.end() ? *next : others.front());
}

void ExtraJobManager::Offer(int kitchenIndex, int levelIndex) {
    SetExtraJobIndex(kitchenIndex, levelIndex);
    LevelStateManager::ExtraState(levelIndex, true);
}

void ExtraJobManager::SendAnalyticEvent(int levelNumber) const {
    TovoAnalyticEvents::Firebase_ExtraInfo("extraJob_Done", fmt::format("_L.{}_EC.{}", levelNumber, PlayedCount()));
}
