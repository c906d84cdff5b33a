#pragma once

#include "engine/engine.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GameEvent;

/// Whether the player holds the key cards of that world and of all before it. Worlds count from 1.
bool IsWorldPlayedThrough(int worldNumber);
/// Loads that world's map, and first opens its levels if it is the one after the last unlocked.
void EnterWorld(int worldNumber);

/// A gate at one end of a world's road.
class WorldButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    /// While key cards are missing it opens the new-world window instead.
    void GoNextWorld();
    void GoPreviousWorld();

private:
    engine::Asset<GameEvent> openNewWindowEvent, goNextTutorialEvent;
};

/// The look of the gate to the next world: shut, with a count of key cards, until the player has them all.
class WorldGate : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

private:
    engine::Ref<engine::Object> doors, openEffect;
    engine::Ref<engine::Text> keyCardsText;  // its parent is the badge
};

/// Tells how many key cards the next world takes, and leads to one that is missing.
class NewWorldWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnClick();

private:
    engine::Ref<engine::Text> keyCardCountText, buttonText;
    engine::Ref<engine::Image> progressFill;
    engine::Term findString, unlockString;
    engine::Asset<GameEvent> findKeyCardEvent;
};
