#pragma once

#include <vector>

#include "belko_assets/screens/gameplay_back_button.hpp"
#include "foundation/windows/window_controller.hpp"

/// The map's back key, as an event for the `ExitWindowController`.
class BackButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFrame() override;

private:
    engine::Asset<GameEvent> onBackButtonClicked;
    /// The key is ignored while any of these says so.
    std::vector<engine::Ref<BackKeyBlocker>> blockers;
};

/// Answers its event by closing the window opened last or, with none open, by asking whether to leave the game.
class ExitWindowController : public WindowController {
public:
    void ChangeState();

protected:
    void OnOpenWindowEvent() override { ChangeState(); }
};

class ExitGameButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    static void ExitGame();
};
