#pragma once

#include <span>

#include "gamedata/progress/level_state.hpp"

enum class PlayerInfoKeyEnum { LTC };

/// Levels open a chunk at a time, and each chunk ends at a chest: after 2, 7, 15, 22 and 30 levels, then every ten.
int ChestAfter(int levelIndex);
/// The chest before that position, or 0.
int ChestBefore(int levelIndex);

/// Where the player stands. None of it is stored: `Init` rebuilds it from the level states.
class PlayerInfo : public engine::DataAsset {
public:
    static constexpr int eventLevelCount = 40;

    static PlayerInfo& Instance();

    void Init();

    /// The newest level: the one to play next, or the chest's position when the chunk has been played through.
    static int LevelIndex();
    /// False until the level states have been read, at the start of each run: before that, every player is new.
    static bool IsLevelIndexKnown();
    static void SetLevelIndex(int index);
    void AddLevel();
    /// The highest `LevelIndex` ever stored, by which lost level states are noticed.
    static int BackedUpLevelIndex();

    /// The newest level of the map's event world; `eventLevelCount` when all are won.
    int EventLevelIndex() const { return eventLevelIndex; }
    void AddEventLevel() { ++eventLevelIndex; }

    /// The current chunk runs from the previous chest up to, but not including, this one.
    int ChestLevelIndex() const { return chestLevelIndex; }
    int PreviousChestLevelIndex() const { return previousChestLevelIndex; }
    /// Moves on to the next chunk.
    void UnlockChest();

    /// The key cards of the current chunk; each of its levels holds one.
    int Keys() const { return keys; }
    void SetKeys(int count) { keys = count; }
    int RequiredKeys() const { return chestLevelIndex - previousChestLevelIndex; }
    bool HasRequiredKeys() const { return keys >= RequiredKeys(); }
    int AllKeys() const { return previousChestLevelIndex + keys; }
    /// Recounts them. `keyLevels` holds the ticket sub-level of each level from the index `offset` on;
    /// when it does not cover the current chunk, the count stays as it is.
    void InitKeyCards(std::span<const int> keyLevels, int offset);
    void AddKeyCard();

    /// All coins ever gained.
    static int LifetimeCoin();
    static void SetLifetimeCoin(int coins);
    static std::string TovoTermString(PlayerInfoKeyEnum key);

    engine::Signal<> OnKeyCardsChanged;

private:
    void OpenNextLevelOfChunk() const;

    int eventLevelIndex = 0, chestLevelIndex = 0, previousChestLevelIndex = 0, keys = 0;
};

/// Opens the next chunk of levels.
class LevelUnlocker : public engine::DataAsset {
public:
    static LevelUnlocker& Instance();
    void Describe(engine::Schema& schema) override;

    void UnlockLevels();

    engine::Signal<> OnNewLevelsUnlocked;

private:
    engine::Asset<PlayerInfo> playerInfo;
};

/// Rebuilds the progress when its scene is created, and repairs it if level states have been lost.
/// It must come before whatever reads the progress in its own `OnCreate`.
class MainMenuInitializer : public engine::Component {
public:
    void OnCreate() override;

private:
    static void RestoreLevels(PlayerInfo& playerInfo);
};
