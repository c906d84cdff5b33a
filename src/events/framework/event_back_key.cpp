#include "belko_assets/screens/back_key_cover.hpp"
#include "belko_assets/screens/gameplay_back_button.hpp"
#include "belko_assets/screens/ui_screen.hpp"

using BelkoAssets::UiScreenSystem::UiScreen;

/// On a main world's map the back key knows only windows. This gives it to the topmost screen below its object, and
/// keeps it from the exit window while there is one.
class EventBackKey : public engine::Component, public BackKeyBlocker {
public:
    void OnFrame() override {
        if (!BackKeyCover::WasPressedInScene()) return;
        if (UiScreen* screen = Topmost()) {
            screen->Hide();
            screen->backInvoked.Raise();
        }
    }

    bool BlocksBackKey() const override { return Topmost() != nullptr; }

private:
    UiScreen* Topmost() const {
        UiScreen* topmost = nullptr;
        for (UiScreen* screen : Owner().GetAllInChildren<UiScreen>())
            if (screen->IsShown() && (!topmost || screen->Owner().Order() >= topmost->Owner().Order()))
                topmost = screen;
        return topmost;
    }
};

namespace {
const engine::Registration<EventBackKey> registration;
}
