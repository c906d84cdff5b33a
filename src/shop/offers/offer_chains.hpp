#pragma once

#include "engine/engine.hpp"
#include "foundation/save/saved.hpp"
#include "shop/goods/product_facts.hpp"

class MainInfo_RemoteConfigData;

/// The newcomer's offers, "early1", "early2" and so on, each of which hands over to the next when its time ends.
class EarlyPackageInfo : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    /// By number. Taken from the catalogue once a run.
    const std::vector<Product>& EarlyProducts() const;
    /// The number of the running offer; before the first, one less than its number.
    SavedInt CurrentEarlyPackage() const;
    /// Null before the first offer, after the last, and in a gap of the numbers.
    const Product* CurrentProduct() const;
    /// Nothing has been bought, and the chain has not run past its end.
    bool CanHandOver() const;
    /// The same, for a player who still counts as a newcomer.
    bool IsAvailable() const;

    SavedBool isPurchased{"IsEarlyPurchased"};
    SavedDate endTime{"EarlyPackageEndTime"};

private:
    engine::Asset<MainInfo_RemoteConfigData> remote_mainInfo;
    mutable std::optional<std::vector<Product>> earlyProducts;
};

/// The offers that come with reaching a level. Levels are zero-based here, and one-based in the catalogue.
class LevelPackageInfo : public engine::DataAsset {
public:
    /// Nothing when its first "level" text is missing or no integer.
    static std::optional<int> LevelIndexOf(const Product& product);

    /// The offer of the highest level that the player has reached, or null. The very first level has none.
    const Product* CurrentLevelItem() const;
    /// That offer's level, or 0.
    int LevelIndex() const;
    bool IsAvailable() const { return CurrentLevelItem() && finishedLevelIndex.Get() < LevelIndex(); }
    /// Finishes the first offer that a newer one has overtaken, and tells whether there was one.
    bool IsNewPackageLevel();

    SavedInt finishedLevelIndex{"LevelPackageFinishedLevel"};
    SavedDate endTime{"LevelPackageEndTime"};
    SavedBool isStarted{"LevelPackageIsStarted"};
};
