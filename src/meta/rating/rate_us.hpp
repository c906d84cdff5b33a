#pragma once

#include "engine/engine.hpp"
#include "engine/ui/pointer.hpp"
#include "foundation/sequence/sequence_step.hpp"

namespace engine {
class Image;
}
class RateUs_Remote;
class WindowController;

struct RateUs_Store {
    /// Opens the game's store page in the browser, if the settings name one.
    static void RateInStore();
};

/// Asks for up to five stars, once. Only five lead to the store.
class RateUs : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override { RateStar_ChangeColor(); }

    /// `currentLevel` counts from 1.
    bool RateUs_Availability(int currentLevel, bool isPlayerClick) const;
    /// Opens the window if it is due at that level, and tells whether it did.
    bool RateUs_IsRateTime(int currentLevel) const;
    /// Can only close it.
    void RateUs_ActiveMenu(bool isActive) const;
    void RateStar_Click(int starNum);
    void Btn_Submit();

private:
    void RateStar_ChangeColor();
    /// The hint for a player who submits without having chosen.
    engine::Routine WaveStars();

    engine::Ref<WindowController> windowController;
    std::vector<engine::Ref<engine::Image>> starImages;
    engine::Asset<RateUs_Remote> rateUs_Remote;
    engine::Color color_selectd{1, 0.92156863f, 0.015686275f, 1}, color_notSelcted{0.5f, 0.5f, 0.5f, 1};

    int starCount = 0;
    engine::RoutineHandle wave;
};

/// Chooses its number of stars when pressed or slid over.
class RateUsStar : public engine::Component, public engine::PointerHandler {
public:
    void Describe(engine::Schema& schema) override;
    void OnPointerDown() override { rateUs_script->RateStar_Click(starNum); }
    void OnPointerEnter() override { rateUs_script->RateStar_Click(starNum); }

private:
    engine::Ref<RateUs> rateUs_script;
    int starNum = 1;
};

/// The step that asks after a win, at the levels that the remote record lists.
class RateUsWindowController : public engine::Component, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;

    bool CanRun() const override;
    bool BlockInput() const override { return false; }
    engine::Routine Run() override;

private:
    engine::Ref<WindowController> rateUsWindow;
    engine::Ref<RateUs> rateUs;
};
