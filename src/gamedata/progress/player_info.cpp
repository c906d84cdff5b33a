/*
 * Rebuilds the player's position from the level states and moves it on as levels and chests are
 * opened. `MainMenuInitializer` runs `Init` first, then compares the newest level with the
 * backups; if the states fall short it rewrites them and runs `Init` again. During play `AddLevel`
 * advances the level, and `LevelUnlocker` opens the next chunk. The newest level lives in an
 * engine slot shared by the static methods, the chest positions in the `PlayerInfo` asset.
 */
#include "gamedata/progress/player_info.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "foundation/save/saved.hpp"

namespace {

const engine::Registration<PlayerInfo, LevelUnlocker, MainMenuInitializer> registration;

constexpr std::array earlyChests{0, 2, 7, 15, 22, 30};
constexpr int chunkSize = 10;
/// Six worlds of 120: no stored level lies beyond them.
constexpr int mainLevelCount = 6 * 120;

// Twice, so that the loss of either store can be noticed.
const PrefInt levelBackup{"PlayerLevelIndex"};
// It takes its key from `levelBackup`, which must stay defined above it, since objects in one
// source file are initialised in order of definition.
const SavedInt savedLevelBackup{levelBackup.Key()};
const PrefInt lifetimeCoin{"lifetimeCoin"};

struct NewestLevel {
    int index = 0;
    bool isKnown = false;
};

// A chest's own position is returned unchanged: 30 gives 30, 31 gives 40 and 40 gives 40. The
// first test also keeps the search from running off the end of the table.
int ChestAtOrAfter(int levelIndex) {
    if (levelIndex > earlyChests.back()) return (levelIndex + chunkSize - 1) / chunkSize * chunkSize;
    return *std::ranges::lower_bound(earlyChests, levelIndex);
}

}  // namespace

int ChestAfter(int levelIndex) {
    return ChestAtOrAfter(levelIndex + 1);
}

int ChestBefore(int levelIndex) {
    if (levelIndex > earlyChests.back()) return (levelIndex - 1) / chunkSize * chunkSize;
    // For 22 the search finds 22 itself and the step back gives 15. Zero is handled apart, as
    // nothing precedes the first entry.
    return levelIndex > 0 ? *std::prev(std::ranges::lower_bound(earlyChests, levelIndex)) : 0;
}

PlayerInfo& PlayerInfo::Instance() {
    return engine::Assets::Load<PlayerInfo>("player/info");
}

void PlayerInfo::Init() {
    // No chunk is longer than `chunkSize`, so the current chest lies at most that far past the
    // backed-up level. This bounds the scan even if the stored states run on.
    const int furthestChest = BackedUpLevelIndex() + chunkSize;
    chestLevelIndex = 0;
    while (chestLevelIndex < furthestChest && LevelStateManager::GetState(chestLevelIndex) != LevelState::Disabled)
        ++chestLevelIndex;
    previousChestLevelIndex = ChestBefore(chestLevelIndex);

    eventLevelIndex = 0;
    while (eventLevelIndex < eventLevelCount &&
           LevelStateManager::GetEventLevelState(eventLevelIndex) > LevelState::NewLevel)
        ++eventLevelIndex;

    OpenNextLevelOfChunk();
    // With a chunk from 15 to 22 and stars on 15, 16 and 17, this counts up to 18. A chunk played
    // through gives 22, the chest's position.
    int newest = previousChestLevelIndex;
    for (int level = previousChestLevelIndex; level < chestLevelIndex; ++level)
        if (LevelStateManager::GetState(level) >= LevelState::OneStar) ++newest;
    SetLevelIndex(newest);
}

void PlayerInfo::OpenNextLevelOfChunk() const {
    // Won levels are passed over. A level that is already new ends the search, so a chunk does not
    // get a second one.
    for (int level = previousChestLevelIndex; level < chestLevelIndex; ++level) {
        const LevelState state = LevelStateManager::GetState(level);
        if (state == LevelState::NewLevel) return;
        if (state == LevelState::Locked) return LevelStateManager::SetState(level, LevelState::NewLevel);
    }
}

int PlayerInfo::LevelIndex() {
    return engine::Slot<NewestLevel>().index;
}

bool PlayerInfo::IsLevelIndexKnown() {
    return engine::Slot<NewestLevel>().isKnown;
}

void PlayerInfo::SetLevelIndex(int index) {
    engine::Slot<NewestLevel>() = {index, true};
}

// The backups are written here and not in `SetLevelIndex`, which `Init` also calls; otherwise a
// recount from lost states would overwrite the very value that reveals the loss.
void PlayerInfo::AddLevel() {
    SetLevelIndex(LevelIndex() + 1);
    levelBackup = LevelIndex();
    savedLevelBackup = LevelIndex();
}

int PlayerInfo::BackedUpLevelIndex() {
    // Held to the map, or a damaged value would have a restore fill levels without end.
    return std::min(std::max(levelBackup.Get(), savedLevelBackup.Get()), mainLevelCount);
}

void PlayerInfo::UnlockChest() {
    // The new chest is computed from the old one before the exchange: a chunk from 7 to 15 becomes
    // one from 15 to 22.
    previousChestLevelIndex = std::exchange(chestLevelIndex, ChestAfter(chestLevelIndex));
    keys = 0;
    OnKeyCardsChanged.Raise();
}

void PlayerInfo::InitKeyCards(std::span<const int> keyLevels, int offset) {
    if (previousChestLevelIndex < offset || chestLevelIndex > offset + int(keyLevels.size())) return;
    keys = 0;
    // Winning sub-level 1 lifts the state from 1 to 2, so a card on sub-level 1 has been earned
    // once the state is above 1.
    for (int level = previousChestLevelIndex; level < chestLevelIndex; ++level)
        if (int(LevelStateManager::GetState(level)) > keyLevels[level - offset]) ++keys;
}

void PlayerInfo::AddKeyCard() {
    ++keys;
    OnKeyCardsChanged.Raise();
}

int PlayerInfo::LifetimeCoin() {
    return lifetimeCoin;
}

void PlayerInfo::SetLifetimeCoin(int coins) {
    lifetimeCoin = coins;
}

std::string PlayerInfo::TovoTermString(PlayerInfoKeyEnum key) {
    return fmt::format("_{}.{}", engine::EnumName(key),
                       key == PlayerInfoKeyEnum::LTC ? std::to_string(LifetimeCoin()) : "Null");
}

LevelUnlocker& LevelUnlocker::Instance() {
    return engine::Assets::Load<LevelUnlocker>("player/level_unlocker");
}

void LevelUnlocker::Describe(engine::Schema& schema) {
    schema.Required("playerInfo", playerInfo);
}

void LevelUnlocker::UnlockLevels() {
    // The chest moves first, so that its former position is the first level of the new chunk.
    // Opening 15 to 22 takes 15 from -2 to 0 and 16 to 21 from -2 to -1.
    playerInfo->UnlockChest();
    // Disabled levels become locked, and the first, by one more step, new.
    const int first = playerInfo->PreviousChestLevelIndex();
    LevelStateManager::GoNextState(first);
    for (int level = first; level < playerInfo->ChestLevelIndex(); ++level) LevelStateManager::GoNextState(level);
    OnNewLevelsUnlocked.Raise();
}

void MainMenuInitializer::OnCreate() {
    PlayerInfo& playerInfo = PlayerInfo::Instance();
    playerInfo.Init();
    if (PlayerInfo::LevelIndex() < PlayerInfo::BackedUpLevelIndex()) RestoreLevels(playerInfo);
}

void MainMenuInitializer::RestoreLevels(PlayerInfo& playerInfo) {
    engine::Log::Write(engine::LogLevel::exception, "RestoreLevels");
    const int newest = PlayerInfo::BackedUpLevelIndex();
    // The stars are lost with the states, so the player gets the benefit of the doubt.
    for (int level = 0; level < newest; ++level) LevelStateManager::SetState(level, LevelState::ThreeStars);
    // For 17 the chest is 22: 17 becomes new and 18 to 21 locked. If the newest level is itself a
    // chest position, such as 15, the loop does nothing and the chest remains to be opened.
    for (int level = newest; level < ChestAtOrAfter(newest); ++level)
        LevelStateManager::SetState(level, level == newest ? LevelState::NewLevel : LevelState::Locked);
    // The first `Init` counted the incomplete states, so the positions are worked out again.
    playerInfo.Init();
}
