#pragma once

#include <functional>
#include <string>
#include <vector>

#include "belko_assets/screens/gameplay_back_button.hpp"
#include "engine/data/curve.hpp"
#include "foundation/tutorials/tutorial_visible_area.hpp"

class GameEvent;
class RaycastMask;
class TextAnimation;

namespace engine {
class Graphic;
class Text;
}  // namespace engine

/// The scene's one tutorial overlay: a tint that can block taps, holes that let them through, and a speech bubble.
/// It fades away by itself once it shows neither a message nor a hole.
class TutorialProvider : public engine::Component, public BackKeyBlocker {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;
    bool BlocksBackKey() const override { return IsOccupied(); }

    bool IsOccupied() const;
    /// Raised by a tap on the background, once the player has had time to read the message.
    GameEvent& ClickedEvent() const { return *clickedEvent; }

    /// `backgroundTint` is 0 to 1. `onCompleted` is called when the tint has got there.
    void SetBackground(bool blockInput, float backgroundTint, std::function<void()> onCompleted = {});
    /// The bubble stands on `target`, or without one in its usual place.
    void ShowMessage(const std::string& text, const engine::Object* target = nullptr);
    void HideMessage();
    void ShowVisibleAreas(const std::vector<TutorialVisibleArea::Properties>& properties);
    void HideAllVisibleAreas();

    void OnTextAnimationFinished();
    void OnBackgroundClicked();

private:
    void AddVisibleArea();
    void FadeOutIfUnused();
    void SetAllowBackgroundClicks(bool allow);
    engine::Routine AllowBackgroundClicksSoon();
    engine::Routine Tint(float alpha, std::function<void()> onCompleted);

    engine::Ref<engine::Object> content, messageHolder;
    engine::Ref<engine::Text> messageText;
    engine::Ref<TextAnimation> messageTextAnimation;
    /// Shown while a tap on the background would move the tutorial on.
    engine::Ref<engine::Object> continueHint;
    engine::Template<TutorialVisibleArea> visibleAreaTemplate;
    engine::Ref<engine::Graphic> background;
    engine::Curve tintAnimationCurve;
    float tintAnimationDuration = 0.25f;
    engine::Ref<RaycastMask> raycastMask;
    engine::Asset<GameEvent> clickedEvent;

    std::vector<engine::Ref<TutorialVisibleArea>> myVisibleAreas;
    bool allowBackgroundClicks = true, isTinted = false;
    engine::RoutineHandle tintAnimationRoutine, onTextAnimationFinishedRoutine;
};
