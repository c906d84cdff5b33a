#pragma once

#include "engine/engine.hpp"

/// How far the player is with a level. From `NewLevel` to `ThreeStars` the number counts the sub-levels won.
enum class LevelState {
    /// Beyond the chunks opened so far.
    Disabled = -2,
    /// In an open chunk, but not reached yet.
    Locked,
    NewLevel,
    OneStar,
    TwoStars,
    ThreeStars,
    /// A three-star level that is on offer as its kitchen's extra job.
    Extra,
};

/// Reads and writes the stored state of each level, from which all other progress is rebuilt.
class LevelStateManager : public engine::DataAsset {
public:
    struct LevelButtonSprite {
        engine::Sprite lockedLevel, newLevel, playedLevel, extraLevel, pizzaDeliveryLevel;
        void Describe(engine::Schema& schema);
    };

    static LevelStateManager& Instance();
    void Describe(engine::Schema& schema) override;

    static LevelState GetState(int levelIndex);
    static void SetState(int levelIndex, LevelState state);
    static void GoNextState(int levelIndex);
    static void ExtraState(int levelIndex, bool isExtraState);

    /// The levels of the map's event world are counted apart.
    static LevelState GetEventLevelState(int levelIndex);
    static void GoNextEventLevelState(int levelIndex);

    engine::Sprite GetLevelButtonSprite(LevelState state) const;
    engine::Sprite PizzaDeliveryLevelSprite() const { return levelButtonSprite.pizzaDeliveryLevel; }

private:
    LevelButtonSprite levelButtonSprite;
};
