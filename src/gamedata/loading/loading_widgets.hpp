#pragma once

#include "engine/engine.hpp"

namespace engine {
class Text;
}

/// Shows another of the tips each time it is activated.
class TipsText : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;

private:
    void Refresh();

    engine::Ref<engine::Text> target;
    engine::Term prefix;
    engine::Term tip;
};

/// Puts the game's logo on the image of its object. All languages share one.
class LoadingSpriteSetter : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    engine::Sprite globalSprite;
};
