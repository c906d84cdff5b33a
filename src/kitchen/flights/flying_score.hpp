#pragma once

#include "gamedata/kitchen_content/level.hpp"
#include "kitchen/flights/flying_object.hpp"

class AudioEvent;
class ToggleableBooster;

/// A coin, like or dish on its way to the goal icon.
class FlyingScore : public FlyingObjectBase {
public:
    void Describe(engine::Schema& schema) override;

    /// Called on the template; gives the flying copy.
    FlyingScore& Create(SubLevel::GoalType type, engine::Object& parent, engine::Vec2 worldStart,
                        engine::Object& target, Callback onArrival = {});
    void SetType(SubLevel::GoalType type);

private:
    void OnFlyBegin() override;
    void UpdateSprite();

    engine::Sprite coinSprite, dishSprite, likeSprite;
    engine::Asset<ToggleableBooster> doubleProfitBooster;
    engine::Ref<engine::Object> multiplierImage;
    engine::Asset<AudioEvent> coinAudio, dishAudio, likeAudio;
    SubLevel::GoalType myType = SubLevel::GoalType::coins;
};

/// The one of three things that goes with a goal.
template <class T>
T ByGoal(SubLevel::GoalType goal, const T& coins, const T& likes, const T& dishes) {
    if (goal == SubLevel::GoalType::coins) return coins;
    return goal == SubLevel::GoalType::likes ? likes : dishes;
}
