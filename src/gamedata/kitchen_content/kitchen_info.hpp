#pragma once

#include "gamedata/kitchen_content/level.hpp"

class KitchenLevelRemote;

/// A kitchen's levels. In data, `levels` is a list with three lines for each: see `SubLevel::Rules`.
class KitchenLevelList : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    KitchenInfo& Kitchen() const { return *kitchen; }
    int StartLevelNumber() const { return startLevelNumber; }
    const std::vector<engine::Ref<Level>>& Levels() const { return table.levels; }
    const engine::Asset<KitchenLevelRemote>& LevelRemote() const { return levelRemote; }

    /// Null when that number is not one of this kitchen's.
    Level* FindLevel(int levelNumber) const;
    /// These give -1 for what is not in the list.
    int GetLevelNumber(const Level& level) const;
    int GetLevelNumber(const SubLevel& subLevel) const { return GetLevelNumberAndSubLevelIndex(subLevel).first; }
    std::pair<int, int> GetLevelNumberAndSubLevelIndex(const SubLevel& subLevel) const;

private:
    struct Table {
        const KitchenLevelList* list;
        std::vector<std::shared_ptr<Level>> owned;
        std::vector<engine::Ref<Level>> levels;

        void Read(const engine::Node& node);
    };

    engine::Asset<KitchenInfo> kitchen;
    int startLevelNumber = 1;
    engine::Asset<KitchenLevelRemote> levelRemote;
    Table table{this, {}, {}};
};

/// What the map knows of a kitchen without loading it.
class KitchenInfo : public engine::DataAsset {
public:
    /// Every kitchen of the content, by index. Each is the asset "kitchens/<id>/info".
    static std::vector<KitchenInfo*> All();

    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    int Index() const { return index; }
    bool IsEventKitchen() const { return index < 0; }
    const std::string& DownloadLabel() const { return downloadLabel; }
    const engine::SceneReference& SceneReference() const { return sceneReference; }
    const engine::AssetReference<KitchenDatabase>& KitchenDatabaseReference() const { return kitchenDatabaseReference; }
    KitchenLevelList& LevelList() const { return *levellist; }

private:
    int index = 0;
    std::string downloadLabel;
    engine::SceneReference sceneReference;
    engine::AssetReference<KitchenDatabase> kitchenDatabaseReference;
    engine::Asset<KitchenLevelList> levellist;
};

/// The levels of a world: those of its kitchens, one kitchen after the other.
class LevelList : public engine::DataAsset {
public:
    /// The levels of one of the main worlds.
    static constexpr int count = 120;

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void Check(std::vector<std::string>& problems) override;

    const std::vector<engine::Asset<KitchenInfo>>& Kitchens() const { return kitchens; }
    const std::vector<engine::Ref<Level>>& Levels() const { return levels; }

private:
    std::vector<engine::Asset<KitchenInfo>> kitchens;
    std::vector<engine::Ref<Level>> levels;
};

/// Whether a kitchen had nothing left to buy when the upgrade scene last looked.
struct KitchenUpgradeInfo {
    static bool GetFullyUpgraded(int kitchenIndex);
    static void SetFullyUpgraded(int kitchenIndex, bool value);
};
