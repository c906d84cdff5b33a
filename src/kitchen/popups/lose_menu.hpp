#pragma once

#include "kitchen/level/level_endings.hpp"
#include "kitchen/popups/popup_menu.hpp"

class RuleLooks;

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The last word on a lost level: how near the goal was, and the coins that the player keeps.
class LoseMenu : public PopupMenu, public ILoseMenu {
public:
    void Describe(engine::Schema& schema) override;

    using PopupMenu::Open;
    void Open(int scoreCount, int goalAmount, bool isBecauseOfSecondaryLimit) override;

private:
    engine::Asset<RuleLooks> looks;
    engine::Ref<engine::Image> goalImage, scoreBar, secondaryLimitImage, secondaryLimitStateImage;
    engine::Ref<engine::Object> secondaryLimitGroup;
    engine::Ref<engine::Text> scoreText, rewardText;
    engine::Sprite checkmarkSprite, xmarkSprite;
};
