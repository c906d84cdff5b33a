#pragma once

#include "engine/engine.hpp"

class KitchenInfo;
class Level;
class SubLevel;

/// The level that is being played, or is about to be.
class CurrentLevelHolder : public engine::DataAsset {
public:
    static CurrentLevelHolder& Instance();

    /// Empty until a level has been chosen.
    const engine::Ref<::Level>& Level() const { return level; }
    void SetLevel(::Level& value);
    void ClearLevel() { level = nullptr; }
    /// Counted through all worlds; for an event kitchen, within the event.
    static int LevelIndex();
    static void SetLevelIndex(int index);
    int SubLevelIndex() const { return selectedSubLevel; }
    void SetSubLevelIndex(int index) { selectedSubLevel = index; }
    bool IsExtraLevel() const { return isExtraLevel; }
    void SetIsExtraLevel(bool value) { isExtraLevel = value; }

    /// Null until a level has been chosen.
    SubLevel* CurrentSubLevel() const;

private:
    engine::Ref<::Level> level;
    int selectedSubLevel = 0;
    bool isExtraLevel = false;
};

/// The kitchen that the kitchen scene or the upgrade scene loads next.
class UpgradingKitchenHolder : public engine::DataAsset {
public:
    static UpgradingKitchenHolder& Instance();

    const engine::Ref<::KitchenInfo>& KitchenInfo() const { return kitchenInfo; }
    void SetKitchenInfo(::KitchenInfo& value);

private:
    engine::Ref<::KitchenInfo> kitchenInfo;
};

/// Fills both holders when a level is chosen.
class CurrentLevelDefiner : public engine::DataAsset {
public:
    static CurrentLevelDefiner& Instance();
    void Describe(engine::Schema& schema) override;

    /// `levelStateNumber` is a playable `LevelState`, and decides the sub-level.
    void SetCurrentLevel(Level& level, int levelIndex, int levelStateNumber, bool isEvent);

private:
    engine::Asset<CurrentLevelHolder> currentLevelHolder;
    engine::Asset<UpgradingKitchenHolder> upgradingKitchenHolder;
};

/// The world that the map shows. Worlds are numbered from 1.
class CurrentWorld : public engine::DataAsset {
public:
    enum class WorldTypeEnum { Default, Event, JuiceParty, WaterPark };
    static constexpr int WORLD_COUNT = 6;

    static CurrentWorld& Instance();
    void Describe(engine::Schema& schema) override;

    int CurrentWorldNumber() const { return currentWorldNumber; }
    void SetCurrentWorldNumber(int number) { previousWorldNumber = std::exchange(currentWorldNumber, number); }
    int PreviousWorldNumber() const { return previousWorldNumber; }
    void SetPreviousWorldNumber(int number) { previousWorldNumber = number; }
    int LastUnlockedWorld() const { return lastUnlockedWorld; }
    void SetLastUnlockedWorld(int number) { lastUnlockedWorld = number; }
    WorldTypeEnum WorldType() const { return worldType; }
    void SetWorldType(WorldTypeEnum type) { worldType = type; }

private:
    int currentWorldNumber = 1, previousWorldNumber = 1, lastUnlockedWorld = 1;
    WorldTypeEnum worldType = WorldTypeEnum::Default;
};

/// The last level started, kept from run to run.
struct LastPlayedLevel {
    static int LevelIndex();
    static void SetLevelIndex(int index);
    static int SubLevelIndex();
    static void SetSubLevelIndex(int index);
};
