/*
 * Taps a booster's toggle and checks its badge, the windows it asks for and what it spends. The
 * fixture's scene plugs NotedBoosterWindows into the toggle, which writes requests to a list
 * instead of opening anything. Tapping only chooses the booster; the event raised by Apply is what
 * enables and spends it.
 */
#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/booster_windows.hpp"
#include "support/game_test.hpp"

namespace {

struct NotedBoosterWindows : engine::DataAsset, IBoosterWindows {
    void OpenDescriptionWindow(Booster&) override {}
    void OpenPurchaseWindow(Booster&, const std::string& reason) override { Asked().push_back(reason); }
    void ShowLockedToast(const Booster&) override { Asked().push_back("locked"); }

    static std::vector<std::string>& Asked() { return engine::Slot<Notes>().asked; }
    struct Notes {
        std::vector<std::string> asked;
    };
};
// The scene below names this type in its text, which needs it registered.
const engine::Registration<NotedBoosterWindows> registration;

class BoosterToggles : public SceneTest {
protected:
    BoosterToggles() {
        LoadScene(R"(
            - name: Toggle
              template: kitchen/booster_toggle
              with: {booster: boosters/waiter}
              BoosterToggle: {boosterWindowsManager: {NotedBoosterWindows: {}}}
        )");
    }

    static void Apply() { engine::Assets::Load<ScriptableEvent>("kitchen/apply_boosters").Invoke(); }
    static std::string Badge() { return Named<engine::Image>("Count").GetSprite()->name; }

    // Initialised before the constructor's body, so the booster is loaded before the scene that
    // refers to it by the same address.
    ToggleableBooster& waiter = engine::Assets::Load<ToggleableBooster>("boosters/waiter");
};

TEST_F(BoosterToggles, ExplainALockAndOfferWhatIsOutOfStock) {
    game.Tap("Toggle");
    waiter.SetIsLocked(false);
    waiter.SetCount(0);
    EXPECT_EQ(Badge(), "hud/count_plus");
    game.Tap("Toggle");
    EXPECT_THAT(NotedBoosterWindows::Asked(), testing::ElementsAre("locked", "Pause"));

    waiter.Add(3);
    EXPECT_EQ(Named<engine::Text>("Count/Label").GetText(), "3");
}

TEST_F(BoosterToggles, SpendOnlyWhatIsStillChosenWhenTheScreenCloses) {
    waiter.SetIsLocked(false);
    waiter.SetCount(2);
    game.Tap("Toggle");
    EXPECT_EQ(Badge(), "hud/count_check");
    game.Tap("Toggle");
    Apply();
    EXPECT_FALSE(waiter.IsEnabled());

    // The first round spends one of the two. In the second the booster is already enabled, so the
    // count stays at 1.
    for (int pauses = 0; pauses < 2; ++pauses) {
        game.Tap("Toggle");
        Apply();
    }
    EXPECT_TRUE(waiter.IsEnabled());
    EXPECT_EQ(waiter.Count(), 1);
}

}  // namespace
