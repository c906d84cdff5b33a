/*
 * Gives a flying icon the picture and sound of a goal type and leaves the movement to its base
 * class. Create works on a pooled copy, so the template itself does not fly.
 */
#include "kitchen/flights/flying_score.hpp"

#include "engine/ui/image.hpp"
#include "foundation/audio/audio_event.hpp"
#include "gamedata/economy/booster.hpp"

namespace {
const engine::Registration<FlyingScore> registration;
}

void FlyingScore::Describe(engine::Schema& schema) {
    FlyingObjectBase::Describe(schema);
    schema.Required("coinSprite", coinSprite);
    schema.Required("dishSprite", dishSprite);
    schema.Required("likeSprite", likeSprite);
    schema.Required("doubleProfitBooster", doubleProfitBooster);
    schema.Required("multiplierImage", multiplierImage);
    schema.Required("coinAudio", coinAudio);
    schema.Required("dishAudio", dishAudio);
    schema.Required("likeAudio", likeAudio);
}

FlyingScore& FlyingScore::Create(SubLevel::GoalType type, engine::Object& parent, engine::Vec2 worldStart,
                                 engine::Object& target, Callback onArrival) {
    auto& copy = TakeCopy<FlyingScore>(parent, worldStart);
    // The type must be set before SetParameters, which launches the flight and so leads to the
    // sound in OnFlyBegin.
    copy.SetType(type);
    copy.SetParameters(target, std::move(onArrival));
    return copy;
}

void FlyingScore::SetType(SubLevel::GoalType type) {
    myType = type;
    UpdateSprite();
}

void FlyingScore::UpdateSprite() {
    // ByGoal takes coins, likes, dishes, unlike the order of the fields. The three share a type,
    // so the compiler would not notice a swap.
    Owner().Require<engine::Image>().SetSprite(ByGoal(myType, coinSprite, likeSprite, dishSprite));
    multiplierImage->SetActive(myType == SubLevel::GoalType::coins && doubleProfitBooster->IsEnabled());
}

void FlyingScore::OnFlyBegin() {
    ByGoal(myType, coinAudio, likeAudio, dishAudio)->Play();
}
