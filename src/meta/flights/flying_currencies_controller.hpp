#pragma once

#include "gamedata/economy/currency_flights.hpp"

namespace BelkoAssets::FlyingCanvasObject {
class FlyingCanvasObject;
class FlyingImage;
}  // namespace BelkoAssets::FlyingCanvasObject

/// Flies icons of what the player has gained to their counters. It only shows: the caller grants.
class FlyingCurrenciesController : public engine::Component, public ICurrencyFlights {
public:
    static constexpr int DEFAULT_MANY_COUNT = 10;
    static constexpr float DEFAULT_INTERVAL = 0.03f;

    /// Null in a scene without one.
    static FlyingCurrenciesController* Instance() { return Current().As<FlyingCurrenciesController>(); }

    void Describe(engine::Schema& schema) override;
    void OnCreate() override { Current() = this; }

    void FlyOne(CurrencyType type, engine::Vec2 startWorldPosition, float interval = DEFAULT_INTERVAL) {
        FlyMany(type, startWorldPosition, 1, interval);
    }
    void FlyMany(CurrencyType type, engine::Vec2 startWorldPosition, int count = DEFAULT_MANY_COUNT,
                 float interval = DEFAULT_INTERVAL) override;
    /// One type after the other: a shower of gems or coins, and a single icon of anything else.
    void FlyList(std::vector<CurrencyType> types, engine::Vec2 startWorldPosition) override;

    engine::Routine FlyRoutine(CurrencyType type, engine::Vec2 startWorldPosition, int count, float interval);
    engine::Object& GetTargetTransform(CurrencyType type) const;

private:
    engine::Routine FlyListRoutine(std::vector<CurrencyType> types, engine::Vec2 startWorldPosition);

    engine::Ref<engine::Object> gemBarTransform, coinBarTransform, energyBarTransform, cupcakeButtonTransform,
        shopButtonTransform;
    engine::Template<BelkoAssets::FlyingCanvasObject::FlyingCanvasObject> flyingCoinTemplate;
    engine::Template<BelkoAssets::FlyingCanvasObject::FlyingImage> flyingImageTemplate;
};
