#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {
class Animation;
class Image;
}  // namespace engine

/// One slot of an order bubble: first the dish, then a check mark.
class DishDisplay : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void Activate();
    void Deactivate();
    void Animate();
    /// Called by the animation, at the moment that the dish has shrunk away.
    void ChangeSpriteToCheckMark();

private:
    void Empty();

    engine::Sprite checkmarkSprite;
};

/// A place at the counter, and its order bubble.
class CustomerPosition : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    /// From the moment that a customer is sent here until it turns to leave.
    bool IsFull() const { return isFull; }
    void SetIsFull(bool value) { isFull = value; }

    void OpenPopup();
    void ClosePopup();
    /// Makes the bubble as tall as that many dishes need.
    void FitPopup(int dishCount);

    void UpdateTimer(float fillAmount);
    void AnimateTimerBarHighlight();

    int DishDisplaysCount() const { return int(dishDisplays.size()); }
    /// An empty id hides the slot.
    void SetDishDisplay(int index, const std::string& dishId);
    void AnimateDishDisplay(int index);
    /// Beyond the slots, the position itself, so that a flight always has a target.
    engine::Object& DishDisplayTransform(int index) const;

    void SetLikeImageVisibility(bool visible) { likeImage->SetActive(visible); }
    void SetSecondLikeImageVisibility(bool visible) { secondLikeImage->SetActive(visible); }

    // In world space.
    engine::Vec2 FlyingCoinPosition() const { return flyingCoinPosition->WorldPosition(); }
    engine::Vec2 LikeImagePosition() const { return likeImage->WorldPosition(); }
    engine::Vec2 SecondLikeImagePosition() const { return secondLikeImage->WorldPosition(); }

private:
    bool HasSlot(int index) const { return index >= 0 && index < DishDisplaysCount(); }
    void SetTimerBarSprite();

    std::vector<engine::Ref<DishDisplay>> dishDisplays;
    engine::Ref<engine::Animation> popup;
    /// For one dish, two dishes, and so on.
    std::vector<float> popupHeights;
    engine::Ref<engine::Image> timerBarImage;
    engine::Ref<engine::Object> timerBarHighlight, likeImage, secondLikeImage, flyingCoinPosition;
    engine::Sprite timerGreenSprite, timerYellowSprite, timerRedSprite;

    bool isFull = false, isPopupActive = false;
};
