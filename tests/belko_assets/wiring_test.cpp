/*
 * Checks that assets, listeners and conditions named in scene text find one another and pass
 * signals on. A test loads a small scene, changes a shared asset or component by hand, then looks
 * at what came out at the far end, such as a count or whether Lamp is active. Other tests cover
 * list indices, the links that switch logging, and how a handle gives its holds back.
 */
#include "belko_assets/conditions/condition.hpp"
#include "belko_assets/events/game_event.hpp"
#include "belko_assets/logging/log_manager.hpp"
#include "belko_assets/logging/type_based_logger.hpp"
#include "belko_assets/runtime/managed_handle.hpp"
#include "belko_assets/values/scriptable_value.hpp"
#include "engine/data/content.hpp"
#include "support/game_test.hpp"

namespace {

using namespace BelkoAssets::ConditionSystem;
using namespace BelkoAssets::ScriptableValue;
using namespace BelkoAssets::Utilities;
using engine::Assets;

class Wiring : public SceneTest {
protected:
    Wiring() { engine::Content::AddFile("assets/wiring", "{bell: GameEvent, echo: GameEvent, flag: ScriptableBool}"); }
};

TEST_F(Wiring, AListenerHearsOnceAndOnlyWhileActive) {
    LoadScene("- {name: Ear, GameEventListener: {event: wiring/bell, listener: wiring/echo.Raise}}");
    int echoes = 0;
    Assets::Load<GameEvent>("wiring/echo").Register(this, [&] { ++echoes; });
    const auto& bell = Assets::Load<GameEvent>("wiring/bell");

    Named("Ear").SetActive(false);
    bell.Raise();
    EXPECT_EQ(echoes, 0);
    Named("Ear").SetActive(true);
    bell.Raise();
    EXPECT_EQ(echoes, 1);
}

TEST_F(Wiring, AValueListenerStartsInStepAndHearsEqualValuesEvenWhenInactive) {
    LoadScene(R"(
- {name: Ear, ScriptableBoolListener: {scriptableValue: wiring/flag, onValue: Lamp.SetActive}}
- {name: Lamp})");
    // Nothing in the scene text turns Lamp off, so its state here comes from the listener passing
    // on the flag's false while loading.
    EXPECT_FALSE(Named("Lamp").IsActive());

    Named("Ear").SetActive(false);
    Named("Lamp").SetActive(true);
    // The flag is false already and Ear is inactive, yet the call must still reach Lamp, which was
    // lit by hand just above.
    Assets::Load<ScriptableBool>("wiring/flag").SetValue(false);
    EXPECT_FALSE(Named("Lamp").IsActive());
}

TEST_F(Wiring, ListsClampOrLoopAnIndex) {
    auto& list = Assets::Create<ScriptableFloatList>();
    EXPECT_EQ(list.GetRandom(), 0);
    EXPECT_ANY_THROW(list.GetAt_Looped(0));
    list.SetValue({1, 2, 3});
    EXPECT_EQ(list.GetAt_Clamped(-5), 1);
    EXPECT_EQ(list.GetAt_Clamped(6), 3);
    // Index 4 in a list of 3 wraps to 1, which holds 2. An empty list has nothing to wrap around,
    // hence the throw above.
    EXPECT_EQ(list.GetAt_Looped(4), 2);
}

struct SwitchCondition : Condition {
    void Describe(engine::Schema& schema) override { schema.Field("isOn", isOn); }
    bool ConditionMet() const override { return isOn; }
    bool isOn = false;
};
const engine::Registration<SwitchCondition> registration;

TEST_F(Wiring, AConditionListenerNeedsAllItsConditions) {
    LoadScene(R"(
- {name: Lamp}
- name: Gate
  SwitchCondition: false
  SwitchCondition#2: true
  ConditionListener: {onCondition: Lamp.SetActive, checkOnCreation: true, checkOnChange: true})");
    EXPECT_FALSE(Named("Lamp").IsActive());

    // Gate has two switches, and a lookup by type gives the first, the one still off. Setting the
    // field tells nobody; InvokeStateChanged makes the listener look again.
    Named<SwitchCondition>("Gate").isOn = true;
    Named<SwitchCondition>("Gate").InvokeStateChanged();
    EXPECT_TRUE(Named("Lamp").IsActive());
}

TEST_F(Wiring, OnlyTheExactLinksSwitchTheLog) {
    LogManager::OnBeforeSceneLoad();
    struct {
        const char* link;
        // Whether errors are written once this link is opened; a link that is no switch leaves the
        // state of the step before.
        bool logs;
    } steps[] = {{"BelkoAssets.Utilities.LogManager://enable", false},
                 {"BelkoAssets.Utilities.LogManager://ENABLE", true},
                 {"kitchora://shop", true},
                 {"BelkoAssets.Utilities.LogManager://DISABLE", false}};
    for (auto [link, logs] : steps) {
        game.OpenLink(link);
        // Emptied after the link is opened, so that the error below is judged alone.
        game.log.clear();
        TypeBasedLogger::LogError<LogManager>("Oops");
        EXPECT_EQ(
            testing::Value(game.log, testing::Contains(testing::HasSubstr("BelkoAssets.Utilities.LogManager: Oops"))),
            logs)
            << link;
    }
}

TEST_F(Wiring, AManagedHandleFreesEachLoadOnceWhenGivenTheNextAndTheLastWhenReleased) {
    engine::Content::AddFile("assets/held", "{first: GameEvent, second: GameEvent}");
    ManagedHandle<GameEvent> handle;
    handle.SetHandle(Assets::Hold<GameEvent>("held/first"));
    const engine::Ref<GameEvent> first = handle.Result();
    auto shared = Assets::Hold<GameEvent>("held/first");

    handle.SetHandle(Assets::Hold<GameEvent>("held/second"));
    EXPECT_TRUE(first) << "another hold on the first keeps it";
    // Two holds were taken on the first: the handle gave back one on taking the second, and this
    // gives back the other.
    shared.Release();
    EXPECT_FALSE(first) << "the handle gave its hold back once, not twice";

    const engine::Ref<GameEvent> second = handle.Result();
    handle.Release();
    handle.Release();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(second);
}

}  // namespace
