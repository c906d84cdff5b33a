/*
 * Walks the way out of a failed level: the fail popup, an event's confirmation, the kitchen's own,
 * and at last the loss. The fixture puts one asset behind both stakes of the kitchen's
 * confirmation, loads the stage and opens the fail popup; the tests then tap, wait and count
 * losses. That asset is shared with the scene, so a test changes the stakes by writing its fields
 * before the next popup opens.
 */
#include "engine/data/content.hpp"
#include "gamedata/economy/energy.hpp"
#include "kitchen/popups/fail_menu.hpp"
#include "kitchen/popups/lose_confirmation_screen.hpp"
#include "stage_test.hpp"

namespace {

class EventConfirmation : public LoseConfirmationScreenBase {
public:
    bool CanShow() const override { return true; }
    // In these tests -1 puts it ahead of the kitchen's own confirmation, which comes up after a
    // GiveUp here.
    int Priority() const override { return -1; }
};

// One object answers for both stakes. With points at 0 and isDelivery false nothing is at stake,
// although IsFoodRushRunning stays true.
class FixedStakes : public engine::DataAsset, public IFoodRushStake, public IPizzaDeliveryStake {
public:
    bool IsFoodRushRunning() const override { return true; }
    int PendingScore() const override { return points; }
    bool IsDeliveryAtStake() const override { return isDelivery; }
    int ScoreOfWin() const override { return 7; }

    int points = 1;
    bool isDelivery = false;
};

// Makes both types known by name, so that the asset and scene texts below can create them.
const engine::Registration<EventConfirmation, FixedStakes> registration;

/// An event's confirmation, then the kitchen's own, behind an open fail popup.
class LoseConfirmations : public StageTest {
protected:
    LoseConfirmations() {
        engine::Content::AddFile("assets/fixed", "stakes: FixedStakes");
        CurrentLevelHolder::Instance().SetLevel(*Database().Levels().at(0));
        LoadScene(R"(
            template: kitchen/stage
            with: {database: kitchens/burger_grill/database, backdrop: ui/solid, counter: ui/solid, awning: ui/solid}
            overrides:
              Intro: {active: false}
              LoseConfirmation: {LoseConfirmationScreen: {foodRushData: fixed/stakes, pizzaDeliveryData: fixed/stakes}}
              Popups: {children: [{name: Event, template: popups/confirmation_frame, EventConfirmation: {}}]}
        )");
        Named<FailMenu>("Fail").Open(Prompt::outOfTime);
    }

    static FixedStakes& Stakes() { return engine::Assets::Load<FixedStakes>("fixed/stakes"); }
};

TEST_F(LoseConfirmations, AreAskedByPriorityAndStepBackOneAtATime) {
    // As a player who reads each: the event's Play on lies where the next one's was, and takes no double click.
    for (auto* button : {"Fail/GiveUp", "Event/GiveUp", "LoseConfirmation/PlayOn", "Event/PlayOn", "Fail/GiveUp"}) {
        game.Tap(button);
        game.Wait(0.5f);
    }
    game.Tap("Event/GiveUp");
    game.Back();  // while the event's is still on its way out
    game.Wait(1);
    // This button can be tapped again because Back undid the first GiveUp, even though the popup
    // was still leaving.
    game.Tap("Event/GiveUp");
    EXPECT_EQ(losses, 0);
    game.Wait(0.5f);
    game.Tap("LoseConfirmation/GiveUp");
    EXPECT_EQ(losses, 1);
}

TEST_F(LoseConfirmations, ShowWhatIsAtStakeAndStepAsideWhenNothingIs) {
    game.Tap("Fail/GiveUp");
    Stakes().points = 12;
    game.Tap("Event/GiveUp");
    EXPECT_EQ(TextOf("Stakes/FoodRush/Amount"), "12");
    EXPECT_FALSE(game.IsActive("Stakes/Energy") || game.IsActive("Stakes/PizzaDelivery"));
    EXPECT_THAT(TextOf("LoseConfirmation/Content/Panel/Body/Prompt"), testing::HasSubstr("lose these event points"));

    game.Tap("LoseConfirmation/PlayOn");
    Stakes().points = 0;
    Stakes().isDelivery = true;
    Energy::Instance().Use();
    game.Tap("Event/GiveUp");
    EXPECT_EQ(TextOf("Stakes/PizzaDelivery/Amount"), "7");
    EXPECT_FALSE(game.IsActive("Stakes/FoodRush"));
    EXPECT_THAT(TextOf("LoseConfirmation/Content/Panel/Body/Prompt"), testing::HasSubstr("one energy and these"));

    game.Tap("LoseConfirmation/PlayOn");
    Stakes().isDelivery = false;
    Energy::Instance().StartUnlimitedEnergy(10);
    // No points, no delivery and unlimited energy leave nothing to lose, so the kitchen's
    // confirmation is skipped and this tap alone ends the level.
    game.Tap("Event/GiveUp");
    EXPECT_EQ(losses, 1);
}

}  // namespace
