#pragma once

#include "engine/engine.hpp"

namespace engine {
class Hole;
}

/// One hole in the tutorial overlay, with a ring around it and a hand that points at it.
class TutorialVisibleArea : public engine::Component {
public:
    struct Properties {
        void Describe(engine::Schema& schema);

        engine::Ref<engine::Object> target;
        bool followTarget = false, showCircle = false, showHand = false;
        /// Of a hole 220 units wide; 0 or less means 1.
        float scale = 0;
    };

    void Describe(engine::Schema& schema) override;
    void OnLateFrame() override;

    void Show(const Properties& newProperties);
    void Hide() { Owner().SetActive(false); }
    void SetBackgroundMode(bool tinted) { isTinted = tinted; }

    engine::Hole& ClickableArea() const { return *clickableArea; }

    /// The authored scale, made smaller where the ring around a hole at `center` would cross the edge of `screen`;
    /// never below what a finger needs.
    static float FittingScale(float scale, engine::Vec2 center, engine::Rect screen);

private:
    void MoveToTarget();
    engine::Routine ShowCircleLater();

    engine::Ref<engine::Object> circleHolder, outerCircle, tutorialHand;
    engine::Ref<engine::Hole> clickableArea;
    bool isTinted = false;
    Properties properties;
};
