/*
 * Sends currency icons from a point in the world to the bar or button that stands for their type.
 * FlyMany and FlyList start a routine and return at once, so callers do not wait for the icons.
 * FlyList builds on FlyMany and only adds the pauses between types.
 */
#include "meta/flights/flying_currencies_controller.hpp"

#include "foundation/flying/flying_canvas_object.hpp"
#include "gamedata/economy/currency_provider.hpp"

namespace {

const engine::Registration<FlyingCurrenciesController> registration;

constexpr float waitAfterShower = 0.7f, waitAfterIcon = 0.4f;

}  // namespace

void FlyingCurrenciesController::Describe(engine::Schema& schema) {
    schema.Required("gemBarTransform", gemBarTransform);
    schema.Required("coinBarTransform", coinBarTransform);
    schema.Required("energyBarTransform", energyBarTransform);
    schema.Required("cupcakeButtonTransform", cupcakeButtonTransform);
    schema.Required("shopButtonTransform", shopButtonTransform);
    schema.Required("flyingCoinTemplate", flyingCoinTemplate);
    schema.Required("flyingImageTemplate", flyingImageTemplate);
}

void FlyingCurrenciesController::FlyMany(CurrencyType type, engine::Vec2 startWorldPosition, int count,
                                         float interval) {
    StartRoutine(FlyRoutine(type, startWorldPosition, count, interval));
}

void FlyingCurrenciesController::FlyList(std::vector<CurrencyType> types, engine::Vec2 startWorldPosition) {
    // The list is moved into the routine, which goes on reading it after this call has returned.
    StartRoutine(FlyListRoutine(std::move(types), startWorldPosition));
}

engine::Routine FlyingCurrenciesController::FlyRoutine(CurrencyType type, engine::Vec2 startWorldPosition, int count,
                                                       float interval) {
    const engine::Sprite sprite = CurrencySpriteProvider::Instance().GetCurrencySprite(type);
    // Read once, so the whole flight heads for where the target stood at the start.
    const engine::Vec2 target = GetTargetTransform(type).WorldPosition();
    for (int i = 0; i < count; ++i) {
        // Coins have a template of their own that takes no sprite; the other types share one and
        // are told apart by the sprite.
        if (type == CurrencyType::Coin)
            flyingCoinTemplate->CreateWorldToWorld(startWorldPosition, target);
        else
            flyingImageTemplate->CreateWorldToWorld(sprite, startWorldPosition, target);
        co_await engine::Seconds(interval);
    }
}

engine::Routine FlyingCurrenciesController::FlyListRoutine(std::vector<CurrencyType> types,
                                                           engine::Vec2 startWorldPosition) {
    for (const CurrencyType type : types) {
        const bool isShower = type == CurrencyType::Gem || type == CurrencyType::Coin;
        // Not awaited, so the pause below alone sets the rhythm. For coins followed by energy, ten
        // coins start and one energy icon follows after 0.7 seconds.
        FlyMany(type, startWorldPosition, isShower ? DEFAULT_MANY_COUNT : 1);
        co_await engine::Seconds(isShower ? waitAfterShower : waitAfterIcon);
    }
}

engine::Object& FlyingCurrenciesController::GetTargetTransform(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Gem: return *gemBarTransform;
        case CurrencyType::Coin: return *coinBarTransform;
        case CurrencyType::Energy: return *energyBarTransform;
        case CurrencyType::Cupcake: return *cupcakeButtonTransform;
        // Types without a target of their own fly to the shop button.
        default: return *shopButtonTransform;
    }
}
