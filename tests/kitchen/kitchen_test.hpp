#pragma once

#include "dev/balance/trial.hpp"
#include "gamedata/economy/booster.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/dishes/dish.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/score/score_manager.hpp"
#include "kitchen/stations/bake_place.hpp"
#include "support/game_test.hpp"

/// A real kitchen, or one of tests/content/small_kitchens/, worked by taps.
class KitchenTest : public GameTest {
protected:
    KitchenTest() { game.options.extraContent = "test_content/small_kitchens"; }

    dev::KitchenPlan PlanOf(const std::string& id) {
        game.Kill();
        return dev::WithContent(game.options, [&] { return dev::KitchenPlan::Load(id); });
    }

    /// Plays the kitchen's last level, or that one, with these orders and customers who wait for ever.
    void Enter(const std::string& id, const std::string& orders, bool isFullyUpgraded = false, int level = -1) {
        game.options.beforeStart = {};
        dev::KitchenPlan plan = PlanOf(id);
        const dev::Stage stage{level < 0 ? int(plan.levels.size()) - 1 : level, 1};
        plan.levels[stage.level].rules[1] =
            SubLevel::Rules::Parse("time=600 coins=999 gap=1-1 patience=infinite | " + orders);
        plan.levels[0].earnings[0] = 1'000'000;
        game.options.beforeStart = [] {
            for (auto step : dev::PlayerSetupStep::All()) step({.level = 100});
        };
        dev::Trial{plan, stage, dev::Skill::idle, isFullyUpgraded}.Enter(game);
        ASSERT_TRUE(game.WaitUntil([] { return LevelManager::Current().IsPlaying(); }));
        BasePlace::GlobalTrashedEvent().Add(this, [this] { ++trashed; });
        game.Wait(6);
    }

    /// Leaves time enough for the next tap to be a single one.
    void Tap(std::string_view path, int times = 1) {
        for (int tap = 0; tap < times; ++tap) ASSERT_TRUE(game.TryTap(Named(path))) << path;
        game.Wait(0.35f);
    }
    void DoubleTap(std::string_view path) { Tap(path, 2); }

    /// The id of the dish that stands there; empty without one.
    static std::string DishOn(std::string_view path) {
        Dish* dish = Named(path).GetInChildren<Dish>();
        return dish ? dish->GetID() : "";
    }
    static BakePlace::State Heat(std::string_view path) { return Named<BakePlace>(path).MyState(); }
    static bool IsEmpty(std::string_view path) { return Named<BasePlace>(path).IsEmpty(); }
    int ServedDishes() {
        game.Wait(1);
        return LevelManager::Current().MyScoreManager().DishesServed();
    }

    static void Use(const std::string& boosterName) {
        auto& booster = engine::Assets::Load<Booster>("boosters/" + boosterName);
        booster.SetIsLocked(false);
        booster.Add(1);
        booster.Enable();
    }

    int trashed = 0;
};
