#pragma once

#include "belko_assets/advertisement/watch_count.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/engine.hpp"

class Ad_Remote;
class Currency;
class Energy;

enum class AdType { Gem, Coin, Energy };

/// What one of the map's ads gives, and how often it may be watched: "ads/gem", "ads/coin" and "ads/energy".
class AdReward : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    /// Called on each visit to the map; the visits are what `spacing` counts.
    void Init(int newRewardCount, int adLimit, bool hasPassedLevelLimit, int newSpacing);

    engine::Sprite Sprite() const { return sprite; }
    AdType Type() const { return type; }
    /// "Gem", "Coin" or "Energy".
    std::string TypeName() const;
    int RewardCount() const { return rewardCount; }
    void SetRewardCount(int count) { rewardCount = count; }
    int WatchLimit() const { return watchLimit; }
    void SetWatchLimit(int limit) { watchLimit = limit; }
    /// Today's.
    int WatchCount() const { return StoredWatchCount().Watched(watchLimit); }
    void ResetWatchCount() { StoredWatchCount() = 0; }
    int RemainingAds() const { return StoredWatchCount().Left(watchLimit); }
    /// Whether it is on offer. That an ad is loaded is for the `AdEvent` to say.
    bool CanWatch() const;

    /// Books a watch and grants the reward.
    virtual void AddReward();
    /// Lets the counters show the reward, once the player has claimed it.
    virtual void AddRewardUI() = 0;

    /// The listener is called after every watch.
    template <class Owner, class Listener>
    void Register(Owner* owner, Listener listener) {
        onAdWatchd.Add(owner, std::move(listener));
    }
    template <class Method>
    void Unregister(const engine::Trackable* owner, Method method) {
        onAdWatchd.Remove(owner, method);
    }

protected:
    virtual bool SpacingCondition() const { return spaceCount >= spacing; }
    void RestartSpacing() { spaceCount = 0; }

private:
    ::WatchCount StoredWatchCount() const { return ::WatchCount(TypeName() + "WatchCount"); }

    engine::Sprite sprite;
    AdType type = AdType::Gem;
    int rewardCount = 0, watchLimit = 0, spacing = 0, spaceCount = 0;
    bool passedLevelLimit = false;
    engine::Signal<> onAdWatchd;
};

/// Gems or coins.
class AdReward_Main : public AdReward {
public:
    void Describe(engine::Schema& schema) override;
    void AddReward() override;
    void AddRewardUI() override;

private:
    engine::Asset<Currency> currency;
};

/// One point of energy.
class AdReward_Energy : public AdReward {
public:
    void Describe(engine::Schema& schema) override;
    void AddReward() override;
    void AddRewardUI() override {}

private:
    bool SpacingCondition() const override { return true; }

    engine::Asset<Energy> energy;
};

/// Fills the rewards from the remote record when a map opens, and renews their limits with each new day.
class AdRewardInitializer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { Init(); }
    void OnActivate() override;
    void OnDeactivate() override;

    void Init();
    void ResetWatchedCount();

private:
    engine::Asset<Ad_Remote> remote;
    engine::Asset<AdReward> gemAd, coinAd, energyAd;
    bool isInitialized = false;
};
