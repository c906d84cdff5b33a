#pragma once

#include "gamedata/upgrades/upgrade_states.hpp"

class IngredientParameters;
struct UpgradableUpgradePrice_RemoteData;

/// An item of a kitchen that can be improved step by step. Each belongs to an ingredient, which gives it its stored
/// keys, its lock and its first use.
class Upgradable : public engine::DataAsset {
public:
    /// The last upgrade bought, or -1 for none. What is stored is not trusted to fit today's ladder.
    int UpgradeState() const;
    void SetUpgradeState(int state);
    /// The base state counts too.
    int UpgradeStateCount() const { return canBeUpgraded ? UpgradeCount() + 1 : 1; }
    bool CanBeUpgraded() const { return canBeUpgraded; }
    bool HasUpgradesLeft() const { return TrueUpgradeState() + 2 < UpgradeStateCount(); }
    /// The state whose values apply.
    virtual int TrueUpgradeState() const { return UpgradeState(); }

    /// Takes one step, if there is one left. Paying is the caller's business.
    virtual void ApplyUpgrade();
    void ResetUpgrade();

    virtual engine::Sprite CurrentUpgradeSprite() const = 0;
    /// `upgradeRemote` is the kitchen's remote price list under `UpgradeRemoteKey`, or null.
    virtual Upgrades::UpgradeInfo NextUpgradeInfo(const UpgradableUpgradePrice_RemoteData* upgradeRemote) const = 0;

    const std::string& StateKey() const;
    std::string UpgradeRemoteKey() const;

    virtual IngredientParameters& Ingredient() const = 0;
    bool IsLocked() const;
    /// Stays set until the upgrade scene has shown the item as new.
    bool IsRecentlyUnlocked() const;
    void SetIsRecentlyUnlocked(bool value);
    /// The level number and sub-level (1 to 3) of its first use, known after `KitchenDatabase::GetUpgradables`.
    /// The level is -1 when no order needs it.
    int UnlockLevel() const;
    int UnlockSublevel() const;

protected:
    /// What follows the ingredient's name in the stored key and in the remote key.
    struct KeySuffixes {
        std::string_view state, remote;
    };
    virtual KeySuffixes Suffixes() const = 0;
    virtual int UpgradeCount() const = 0;

    template <class State>
    Upgrades::UpgradeInfo NextStep(const Upgrades::Ladder<State>& ladder,
                                   const UpgradableUpgradePrice_RemoteData* upgradeRemote) const {
        return State::GetUpgradeInfo(ladder.At(TrueUpgradeState()), ladder.At(NextState()), RemotePrice(upgradeRemote));
    }
    /// The current state when there is no step left.
    int NextState() const { return TrueUpgradeState() + (HasUpgradesLeft() ? 1 : 0); }

    bool canBeUpgraded = true;

private:
    int RemotePrice(const UpgradableUpgradePrice_RemoteData* upgradeRemote) const;

    mutable std::string stateKey;
};
