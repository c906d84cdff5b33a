/*
 * Stores one number per level and lets the other progress code read it, set it or move it one step
 * on. Main and event levels use separate key families, so the same index can stand for a level in
 * each. A level without a stored number reads as `Disabled`.
 */
#include "gamedata/progress/level_state.hpp"

#include "foundation/save/saved.hpp"

namespace {

const engine::Registration<LevelStateManager> registration;

SavedInt StoredState(int levelIndex) {
    return SavedInt(fmt::format("levelState{}", levelIndex), int(LevelState::Disabled));
}

SavedInt StoredEventState(int levelIndex) {
    return SavedInt(fmt::format("eventLevelState{}", levelIndex), int(LevelState::Disabled));
}

}  // namespace

void LevelStateManager::LevelButtonSprite::Describe(engine::Schema& schema) {
    schema.Field("lockedLevel", lockedLevel);
    schema.Field("newLevel", newLevel);
    schema.Field("playedLevel", playedLevel);
    schema.Field("extraLevel", extraLevel);
    schema.Field("pizzaDeliveryLevel", pizzaDeliveryLevel);
}

LevelStateManager& LevelStateManager::Instance() {
    return engine::Assets::Load<LevelStateManager>("player/level_states");
}

void LevelStateManager::Describe(engine::Schema& schema) {
    schema.Field("levelButtonSprite", levelButtonSprite);
}

LevelState LevelStateManager::GetState(int levelIndex) {
    return LevelState(StoredState(levelIndex).Get());
}

void LevelStateManager::SetState(int levelIndex, LevelState state) {
    StoredState(levelIndex).Set(int(state));
}

// One step follows the order of `LevelState`: -2, -1, 0 and so on. There is no upper stop, and a
// step from `ThreeStars` gives `Extra`, so callers decide which levels may still move.
void LevelStateManager::GoNextState(int levelIndex) {
    ++StoredState(levelIndex);
}

// Ending the offer writes `ThreeStars` whatever was stored before, so it suits levels that had
// their three stars already.
void LevelStateManager::ExtraState(int levelIndex, bool isExtraState) {
    SetState(levelIndex, isExtraState ? LevelState::Extra : LevelState::ThreeStars);
}

LevelState LevelStateManager::GetEventLevelState(int levelIndex) {
    return LevelState(StoredEventState(levelIndex).Get());
}

void LevelStateManager::GoNextEventLevelState(int levelIndex) {
    ++StoredEventState(levelIndex);
}

engine::Sprite LevelStateManager::GetLevelButtonSprite(LevelState state) const {
    switch (state) {
        case LevelState::Locked: return levelButtonSprite.lockedLevel;
        case LevelState::NewLevel: return levelButtonSprite.newLevel;
        case LevelState::Extra: return levelButtonSprite.extraLevel;
        // One to three stars share this sprite.
        default: return levelButtonSprite.playedLevel;
    }
}
