#pragma once

#include "engine/engine.hpp"
#include "foundation/sequence/sequence_step.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
class Currency;
class GameEvent;
class RestaurantBuilding;

/// Opens the window of a locked restaurant, and tells it which.
class RestaurantWindowManager : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;
    void OpenRestaurantWindow(int keyCards, engine::Sprite sprite);

    int RequiredKeyCards() const { return requiredKeyCards; }
    engine::Sprite RestaurantSprite() const { return restaurantSprite; }

private:
    engine::Asset<GameEvent> openRestaurantWindowEvent;
    int requiredKeyCards = 0;
    engine::Sprite restaurantSprite;
};

class RestaurantWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Asset<RestaurantWindowManager> restaurantWindowManager;
    engine::Ref<engine::Image> restaurantImage, progressFill;
    engine::Ref<engine::Text> keyCardsCountText;
};

/// Greets a restaurant that has just opened. As a step it holds the sequence until the greeting is over, so that no
/// other window opens under it.
class NewRestaurantWindowManager : public engine::DataAsset, public ISequenceStep {
public:
    struct Reward {
        static constexpr int gemsCount = 10, unlimitedEnergyMinutes = 15, addTimeBoosterCount = 1;
    };

    static NewRestaurantWindowManager& Instance();
    void Describe(engine::Schema& schema) override;

    /// Opens the window once the chest's gems have landed. Taps are blocked until then: a player who left the map
    /// meanwhile would never get the rewards.
    void GreetSoon(RestaurantBuilding& building, const engine::Ref<engine::Object>& tapBlocker);
    void OpenNewRestaurantWindow(engine::Sprite sprite);
    /// A greeting is owed from the chest's claim until its rewards have been granted, across restarts too.
    static bool IsOwed(int requiredKeyCards);
    bool IsGreeting() const { return bool(greeted); }
    void EndGreeting() { greeted = nullptr; }

    engine::Sprite RestaurantSprite() const { return restaurantSprite; }
    /// Pays what is owed, once.
    void GetRewards() const;

    bool CanRun() const override { return IsGreeting(); }
    bool BlockInput() const override { return false; }
    engine::Routine Run() override;

private:
    engine::Asset<Currency> gem, addTimeBooster;
    engine::Asset<GameEvent> openNewRestaurantWindowEvent;
    engine::Sprite restaurantSprite;
    engine::Ref<RestaurantBuilding> greeted;
};

/// Grants its rewards whenever it is activated, so it must be authored inactive.
class NewRestaurantWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine ShowRewards();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> restaurantImage;
    engine::Ref<engine::Object> energyRewardTransform, gemsRewardTransform, addTimeBoosterRewardTransform;
    engine::Asset<GameEvent> onNewRestaurantUnlocked;
};
