/*
 * Loads the real kitchen stage for a test and drives it from code, counting wins and losses
 * through the level manager's events. Play sets the rules and the current level, loads the scene,
 * adds the recorder and then raises the start event; after that a test can wait for customers and
 * serve them by dish index. A derived fixture may load its own scene instead of calling Play, and
 * then has the counters but no recorder.
 */
#pragma once

#include <algorithm>

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/score/score_manager.hpp"
#include "support/game_test.hpp"

/// Stands in for the popups, and notes how a level ends.
class EndingRecorder : public engine::Component, public IFailMenu, public ILoseMenu, public IWinMenu {
public:
    // The three menus share the name Open, so the parameter list tells which one was asked for: a
    // prompt, three values for a loss, two for a win.
    void Open(PromptType promptType) override { prompts.push_back(promptType); }
    void Open(int, int, bool) override { ++losePopups; }
    void Open(int, int) override { ++winPopups; }

    std::vector<PromptType> prompts;
    int losePopups = 0, winPopups = 0;
};

/// The real stage with the burger grill's menu, but without stations or popups.
class StageTest : public SceneTest {
protected:
    using State = LevelManager::LevelState;
    using Prompt = IFailMenu::PromptType;

    StageTest() {
        LevelManager::Win().Add(this, [this] { ++wins; });
        LevelManager::Lose().Add(this, [this] { ++losses; });
    }

    /// Starts playing a sub-level with these rules.
    void Play(std::string_view rules) {
        // The rules are written into the loaded level asset itself, before that level becomes the
        // current one and the scene is loaded.
        Level& level = *Database().Levels().at(0);
        level.GetSubLevel(0)->SetRules(SubLevel::Rules::Parse(rules));
        CurrentLevelHolder::Instance().SetLevel(level);
        LoadScene(R"(
            template: kitchen/stage
            with: {database: kitchens/burger_grill/database, backdrop: ui/solid, counter: ui/solid, awning: ui/solid}
            overrides: {Popups: {active: false}}
        )");
        endings = Named("Stations").AddComponent<EndingRecorder>();
        engine::Assets::Load<GameEvent>("kitchen/start_game").Raise();
    }

    static KitchenDatabase& Database() {
        return engine::Assets::Load<KitchenDatabase>("kitchens/burger_grill/database");
    }
    static LevelManager& Manager() { return LevelManager::Current(); }
    static ScoreManager& Score() { return Manager().MyScoreManager(); }
    static std::string TextOf(std::string_view path) { return Named<engine::Text>(path).GetText(); }

    static std::vector<Customer*> Waiting() {
        std::vector<Customer*> waiting;
        for (auto& customer : Manager().Customers())
            if (customer->IsWaiting()) waiting.push_back(customer.Get());
        // Sorts by remaining time, ascending, so the front is the customer who will leave soonest.
        std::ranges::sort(waiting, {}, &Customer::TimerRemainingTime);
        return waiting;
    }

    /// Gives the most impatient.
    Customer& AwaitCustomers(std::size_t count = 1) {
        // A timeout is noted but does not stop the test. The at(0) below then throws if nobody is
        // waiting, and otherwise gives whoever did come.
        EXPECT_TRUE(game.WaitUntil([&] { return Waiting().size() >= count; }, 60));
        return *Waiting().at(0);
    }

    /// Hands a dish over with no flight in between.
    static void Serve(int dishIndex) {
        // The steps depend on each other: HasCustomer fills in the customer, whose order is marked
        // as receiving before it is received. A failed ASSERT leaves Serve but not the calling
        // test.
        const std::string& dishId = Database().GetIdFromIndex(dishIndex);
        Customer* customer = nullptr;
        engine::Object* slot = nullptr;
        ASSERT_TRUE(Manager().HasCustomer(customer, slot, dishId));
        ASSERT_TRUE(customer->SetOrderToReceiving(dishId));
        ASSERT_TRUE(customer->ReceiveOrder(dishId));
    }

    static void Use(const std::string& boosterName) {
        auto& booster = engine::Assets::Load<Booster>("boosters/" + boosterName);
        // Unlocks the booster and adds one to the stock first, so that enabling it does not depend
        // on what the player owns.
        booster.SetIsLocked(false);
        booster.Add(1);
        booster.Enable();
    }

    // Set by Play, once the scene is there.
    engine::Ref<EndingRecorder> endings;
    int wins = 0, losses = 0;
};
