#pragma once

#include "engine/engine.hpp"

class Energy;
namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

/// The top bar's energy: how much there is, and the time to the next point or to the end of unlimited play.
class EnergyBar : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Refresh();
    void Animate(std::string_view state);
    bool HasJustLostEnergy() const;

    engine::Asset<Energy> energy;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> countText, timerText;
    engine::Term fullTimerString;
    engine::Sprite sprite, unlimitedSprite;
    std::optional<int> shownCount;
};
