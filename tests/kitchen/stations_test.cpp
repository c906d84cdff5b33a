/*
 * Plays several kitchens by tapping stations and letting game time pass, then checks what the
 * player would see or get: pictures, dish names, dishes served and food thrown away. Each test
 * enters a kitchen first, with its orders and upgrades, and a second Enter starts afresh. Most
 * fixtures are plain aliases of KitchenTest, which group the tests by station under their own
 * names. The belt tests also measure positions, and sample the pictures' opacity to tell whether
 * an item is hidden.
 */
#include <filesystem>
#include <fstream>

#include "dev/driver/screen_reader.hpp"
#include "engine/data/content.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/sound/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "kitchen/belt/conveyer_belt.hpp"
#include "kitchen/belt/conveyer_belt_items.hpp"
#include "kitchen/kitchen_test.hpp"
#include "kitchen/stations/dispenser.hpp"

namespace {

using State = BakePlace::State;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The pictures that show on and below an object, without their sheet's name.
std::vector<std::string> Pictures(engine::Object& object) {
    std::vector<std::string> names;
    for (const auto* image : object.GetAllInChildren<engine::Image>())
        if (image->IsEnabled() && image->GetSprite())
            names.push_back(image->GetSprite()->name.substr(image->GetSprite()->name.rfind('/') + 1));
    return names;
}

// Without upgrades, a patty cooks in 5 s and burns 9 s later.
using Grill = KitchenTest;

TEST_F(Grill, CooksBurnsAndGivesUpOnlyBurntFoodToADoubleTap) {
    Enter("burger_grill", "1");
    Tap("PattyTub");
    Tap("PattyTub");
    EXPECT_THAT(engine::Audio::Heard(), Contains("kitchen/sizzle_loop"));
    // Neither this double tap on raw food nor the later one on cooked food may throw it away; only
    // the last one, on burnt food, counts as trash.
    DoubleTap("Grill/Place1");
    game.Wait(3.5f);
    EXPECT_THAT(Pictures(Named("Grill/Place1/Food")), ElementsAre("patty_raw"));
    EXPECT_TRUE(IsEmpty("Grill/Place2")) << "it is not open yet, so the second patty was dropped";

    game.Wait(0.5f);
    EXPECT_THAT(engine::Audio::Heard(), Not(Contains("kitchen/sizzle_loop")));
    DoubleTap("Grill/Place1");
    game.Wait(8);
    EXPECT_EQ(Heat("Grill/Place1"), State::baked) << "there is no bun for it to go on";
    EXPECT_THAT(Pictures(Named("Grill/Place1")), testing::IsSupersetOf({"patty_cooked", "ring_burn", "ring_flame"}));

    game.Wait(1);
    // A bun is now ready, so the patty stays on the grill because it is burnt and not for want of
    // a place to go.
    Tap("BunTub");
    Tap("Grill/Place1");
    EXPECT_THAT(Pictures(Named("Grill/Place1")), ElementsAre("patty_burnt"));
    DoubleTap("Grill/Place1");
    EXPECT_EQ(Heat("Grill/Place1"), State::empty);
    EXPECT_EQ(trashed, 1);
}

TEST_F(Grill, BoostersFinishHoldAndRescueTheFood) {
    Enter("burger_grill", "1", true);
    Tap("PattyTub");
    game.Wait(13);
    Tap("PattyTub");
    // By now the first patty is burnt and the second still raw, so one booster meets both: it
    // finishes the raw one and leaves the burnt one as it is.
    Use("instant_cook");
    EXPECT_EQ(Heat("Grill/Place2"), State::baked);
    Use("no_burn");
    game.Wait(20);
    EXPECT_EQ(Heat("Grill/Place1"), State::burned);
    EXPECT_EQ(Heat("Grill/Place2"), State::baked);

    Use("second_chance");
    game.Wait(20);
    EXPECT_EQ(Heat("Grill/Place1"), State::baked) << "no-burn holds for rescued food too";
}

TEST_F(Grill, ASecondChanceStartsTheBurningAnew) {
    Enter("burger_grill", "1");
    Tap("PattyTub");
    // Cooking takes the first 5 s, so some 7 of the 9 s until burning are used up. Without a new
    // start the patty would burn within the next 8.5 s; with one it lasts through them and burns
    // in the second after.
    game.Wait(12);
    Use("second_chance");
    game.Wait(8.5f);
    EXPECT_EQ(Heat("Grill/Place1"), State::baked);
    game.Wait(1);
    EXPECT_EQ(Heat("Grill/Place1"), State::burned);
}

using Plates = KitchenTest;

TEST_F(Plates, TakeIngredientsInTurnAndServeOnlyWhatIsOrdered) {
    Enter("burger_grill", "5");
    // Used while the grill is still empty, so the effect has to last for the patties below, which
    // are tapped off without any wait.
    Use("instant_cook");
    Tap("BunTub");
    Tap("BunTub");
    Tap("TomatoTub");
    EXPECT_EQ(DishOn("Board/Place1"), "BurgerBun") << "a topping needs a patty";
    for (int patty = 0; patty < 2; ++patty) {
        Tap("PattyTub");
        Tap("Grill/Place1");
    }
    // Both burgers could take the tomato now, and the first place gets it. The tap after it serves
    // nothing, since this dish is not ordered until the lettuce is on.
    Tap("TomatoTub");
    Tap("Board/Place1");
    EXPECT_THAT(Pictures(Named("Board/Place1/Food")), ElementsAre("bun_heel", "patty", "tomato", "bun_crown_high"));
    EXPECT_THAT(Pictures(Named("Board/Place2/Food")), ElementsAre("bun_heel", "patty", "bun_crown"));
    EXPECT_EQ(ServedDishes(), 0);

    Tap("LettuceTub");
    Tap("Board/Place1");
    EXPECT_EQ(ServedDishes(), 1);
    Tap("BunTub");
    EXPECT_THAT(Pictures(Named("Board/Place1/Food")), ElementsAre("bun_heel"))
        << "a dish comes back from its pool empty";
    EXPECT_EQ(trashed, 0);
}

TEST_F(Plates, CountADoubleTapFromTheLastSingleOne) {
    Enter("burger_grill", "1");
    // After a single tap at 0, the one at 0.2 s throws a bun away. A third throws another only within the same 0.3 s.
    struct {
        int framesAfterFirst, trashed;
    } cases[] = {{17, 2}, {24, 1}};
    for (auto [frames, expected] : cases) {
        // Each case counts its own trash. The second tap on the plate completes a double tap, and
        // the new bun gives the third something to throw away.
        trashed = 0;
        Tap("BunTub");
        game.TryTap("Board/Place1");
        game.Step(10);
        game.TryTap("Board/Place1");
        game.TryTap("BunTub");
        // The 16 frames taken off are the ten stepped above and those that the taps use up. This
        // leaves 1 frame to step in the first case and 8 in the second, which puts the third tap
        // just inside the 0.3 s or beyond them.
        game.Step(frames - 16);
        Tap("Board/Place1");
        EXPECT_EQ(trashed, expected) << frames;
    }
}

TEST_F(Plates, AreServedByTheWaiterButNeverInAPause) {
    Enter("burger_grill", "1");
    game.Wait(1);
    LevelManager::Current().SetPause(true);
    Tap("Juicer/Slots/Place1");
    Tap("BunTub");
    // The waiter is called during the pause but serves nothing yet. The first glass goes as soon
    // as the pause ends, with no time passing between.
    Use("waiter");
    EXPECT_FALSE(IsEmpty("Juicer/Slots/Place1"));
    EXPECT_TRUE(IsEmpty("Board/Place1"));

    LevelManager::Current().SetPause(false);
    EXPECT_EQ(ServedDishes(), 1);
    game.Wait(6);
    EXPECT_EQ(ServedDishes(), 2) << "the next glass goes the moment it is full";
}

using Stations = KitchenTest;

TEST_F(Stations, LookAndOpenAsTheirUpgradesSayAndHideUntilTheyAreNeeded) {
    Enter("burger_grill", "0", false, 2);
    // ElementsAre wants the exact list, so a third plate would fail here; with the upgrades below
    // there are three.
    EXPECT_THAT(Pictures(Named("Board")), ElementsAre("board_0", "plate_0", "plate_0"));
    for (const char* hidden : {"LettuceTub", "Fryer/Machine", "Fryer/Slots", "FriesTray"})
        EXPECT_FALSE(Named(hidden).IsActive()) << hidden;

    Enter("burger_grill", "0", true);
    EXPECT_THAT(Pictures(Named("Board")), ElementsAre("board_2", "plate_2", "plate_2", "plate_2"));
    EXPECT_THAT(Pictures(Named("LettuceTub")), Contains("lettuce_tub_2"));
    EXPECT_THAT(Pictures(Named("Juicer/Slots")), ElementsAre("juice_2", "juice_2", "juice_2"));
}

TEST_F(Stations, ATapOnAnAutomaticMachineServesItsFirstFullSlot) {
    Enter("burger_grill", "1", true);
    Tap("Juicer/Slots/Place1");
    // Place1 has just been emptied, so the first full slot is Place2. Place3 staying full shows
    // that a tap on the machine takes one glass and not all.
    Tap("Juicer/Machine");
    EXPECT_TRUE(IsEmpty("Juicer/Slots/Place2"));
    EXPECT_FALSE(IsEmpty("Juicer/Slots/Place3"));
}

class WholeDishes : public KitchenTest {
protected:
    // Takes one fish from the crate to the fryer and, once fried, on to the fish board. The 3 s
    // must cover the frying, or the last tap comes too early.
    void FryAFish() {
        for (const char* station : {"FishCrate", "BatterBowl", "CoatingBoard/Place1"}) Tap(station);
        game.Wait(3);
        Tap("Fryer/Place1");
    }
};

TEST_F(WholeDishes, ReachAPlateWhoseLastDishWasThrownAway) {
    Enter("whole_dishes", "2");
    FryAFish();
    DoubleTap("FishBoard/Place1");
    EXPECT_EQ(trashed, 1);
    FryAFish();
    // The exact list shows that nothing of the thrown dish is left on the plate and that the new
    // one was accepted.
    EXPECT_THAT(Pictures(Named("FishBoard/Place1")), ElementsAre("fish", "batter"));
    Tap("LemonCrate");
    Tap("FishBoard/Place1");
    EXPECT_EQ(ServedDishes(), 1);
}

TEST_F(WholeDishes, AreServedFromTheLastOvenOnlyBetweenBakedAndBurnt) {
    Enter("whole_dishes", "1");
    const auto startPrawns = [&] {
        Tap("PrawnCrate");
        Tap("PrawnBoard/Place1");
    };
    startPrawns();
    Tap("Grill/Place1");
    EXPECT_THAT(Pictures(Named("Grill/Place1/Food")), ElementsAre("prawns_raw"));
    game.Wait(9);
    Tap("Grill/Place1");
    EXPECT_THAT(Pictures(Named("Grill/Place1/Food")), ElementsAre("prawns_burnt"));
    DoubleTap("Grill/Place1");

    startPrawns();
    game.Wait(3);
    // The first tap of the pair serves the baked prawns and the second finds the place empty. So
    // trashed stays at 1, from the burnt portion above.
    DoubleTap("Grill/Place1");
    EXPECT_EQ(ServedDishes(), 1);
    EXPECT_EQ(trashed, 1);
}

using Machines = KitchenTest;

TEST_F(Machines, ASelfFillingOneKeepsTheOpenPlacesOfItsShelfFull) {
    Enter("machines", "1");
    // Without upgrades two places are open, so the third stays empty while the machine fills the
    // others unasked.
    EXPECT_FALSE(IsEmpty("Oven/Place2"));
    EXPECT_TRUE(IsEmpty("Oven/Place3"));
    Tap("Oven/Place1");
    EXPECT_EQ(DishOn("SweetTray/Place1"), "MachineBaklava");
    EXPECT_TRUE(IsEmpty("Oven/Place1"));
    game.Wait(2);
    EXPECT_FALSE(IsEmpty("Oven/Place1"));

    Tap("SyrupEwer");
    // The first tap starts the syrup and the second pours it; the wait between them lets it finish
    // without being poured on its own.
    game.Wait(3);
    EXPECT_EQ(DishOn("SweetTray/Place1"), "MachineBaklava") << "the syrup is ready, and waits for a tap";
    Tap("SyrupEwer");
    EXPECT_EQ(DishOn("SweetTray/Place1"), "MachineBaklavaMachineSyrup");
}

TEST_F(Machines, UpgradesAddDevicesAndAFullOneDoesNotStart) {
    Enter("machines", "0");
    EXPECT_FALSE(Named("Samovar/Machine2").IsActive());

    Enter("machines", "0", true);
    Tap("Samovar/Machine2");
    game.Wait(2);
    EXPECT_TRUE(IsEmpty("Slots1/Place1"));
    EXPECT_EQ(DishOn("Slots2/Place2"), "MachineTea");
    // The second machine's slots are full from the first round, so this tap must leave it empty
    // instead of starting a batch with nowhere to go.
    Tap("Samovar/Machine2");
    EXPECT_EQ(Named<Dispenser>("Samovar/Machine2").MyState(), Dispenser::State::empty);
}

TEST_F(Machines, ABatchsMarkerToursTheFreePlacesAndStopsWhenNoneIsLeft) {
    Enter("machines", "0");
    Tap("PuddingPot");
    for (const char* place : {"PuddingTray/Place1", "PuddingTray/Place2"})
        EXPECT_TRUE(game.WaitUntil(
            [&] { return std::abs(Named("Marker").WorldPosition().x - Named(place).WorldPosition().x) < 1; }, 2))
            << place;

    // Fills the tray directly, without taps, while the batch is still under way, so that the
    // marker loses its last free place.
    for (const char* place : {"PuddingTray/Place1", "PuddingTray/Place2"})
        Named<BasePlace>(place).AddIngredient(Named<Dispenser>("PuddingPot").Product());
    game.Wait(6);
    EXPECT_FALSE(Named("Marker/Arrow").IsActive());
}

class Belt : public KitchenTest {
protected:
    static const auto& Items() { return Named<ConveyerBelt>("Belt").Items(); }

    /// One that is well within the screen.
    static ConveyerBeltItem& ItemOf(std::string_view ingredientName) {
        // The list runs from the oldest item to the newest, so of several matches the one furthest
        // along the belt is returned. Throwing when there is none fails the test at once, as there
        // is no item to refer to.
        for (auto& [item, distance] : Items())
            if (item->Ingredient().IngredientName() == ingredientName &&
                std::abs(item->Owner().WorldPosition().x) < 500)
                return *item;
        throw std::runtime_error("none is passing");
    }
};

TEST_F(Belt, CarriesTheUnlockedKindsInTurnAndEvenlySpaced) {
    struct {
        int level;
        float speed;
        bool alternates;
    } cases[] = {{1, 50, false}, {2, 100, true}};
    for (auto [level, speed, alternates] : cases) {
        Enter("small_belt", "0", false, level);
        // At 50 units a second the 2640 units take 52.8 s, so after a minute even the slower belt
        // is full. It then holds 2640 / 200 = 13.2 items, which means 13 or 14. These checks also
        // guard the use of back() below.
        game.Wait(60);
        ASSERT_GE(Items().size(), 13);
        ASSERT_LE(Items().size(), 14) << "what reaches the end leaves";
        for (std::size_t i = 1; i < Items().size(); ++i) {
            EXPECT_NEAR(Items()[i].copy->Owner().WorldPosition().x - Items()[i - 1].copy->Owner().WorldPosition().x,
                        200, 2);
            EXPECT_EQ(&Items()[i].copy->Ingredient() != &Items()[i - 1].copy->Ingredient(), alternates);
        }
        // The newest item has nearly the whole belt ahead of it, so it cannot leave during the
        // second in which its speed is measured.
        const engine::Object& item = Items().back().copy->Owner();
        const float start = item.WorldPosition().x;
        game.Wait(1);
        EXPECT_NEAR(start - item.WorldPosition().x, speed, 1);
    }
}

TEST_F(Belt, BeginsWithItsLinesAloneAndItsFirstItemAtOnce) {
    // Two kinds: an item every 2 s, at 100 units a second. Six seconds of play have passed.
    Enter("small_belt", "0", false, 2);
    std::vector<float> distances;
    for (auto& item : Items()) distances.push_back(item.distance);
    EXPECT_THAT(distances,
                ElementsAre(testing::FloatNear(600, 2), testing::FloatNear(400, 2), testing::FloatNear(200, 2)))
        << "the first came on the first frame, and none was there before it";
    // Lines 60 apart along all of the 2640 units.
    EXPECT_GE(Named("Belt/Lines").GetAllInChildren<engine::Image>().size(), 44);
}

TEST_F(Belt, StandsEmptyWhileAllItsKindsAreLocked) {
    Enter("small_belt", "0", false, 0);
    EXPECT_THAT(Items(), testing::IsEmpty());
}

TEST_F(Belt, SoFastThatItMovesFurtherInAFrameThanItIsLongStillRuns) {
    // An item every 1e-30 s is a speed of some 1e32 units a second: every line made in a frame would be past the end.
    game.Open();
    const auto folder = std::filesystem::path(testing::TempDir()) / "fast_belt";
    // Clears what an earlier run may have left, since the copy reports an error when a file
    // already exists.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(engine::Content::ShareFolder() / game.options.extraContent, folder,
                          std::filesystem::copy_options::recursive);
    std::ostringstream read;
    read << std::ifstream(folder / "kitchens/small_belt.yaml").rdbuf();
    // The whole text is in memory before the same file is opened for writing, which empties it.
    std::string blueprint = read.str();
    // The 8 is the length of the text replaced. If that text is not found, replace throws, so the
    // test cannot pass on an unchanged belt. The stream is a temporary, so the file is written and
    // closed before Enter.
    std::ofstream(folder / "kitchens/small_belt.yaml")
        << blueprint.replace(blueprint.find("every: 4"), 8, "every: 1e-30");
    game.options.extraContent = folder;

    Enter("small_belt", "0", false, 2);
    const auto lines = [] { return Named("Belt/Lines").ChildCount(); };
    const std::size_t before = lines();
    game.Wait(1);
    EXPECT_LE(lines(), before + 1) << "no more lines than fit along it";
    EXPECT_LE(Items().size(), 2) << "one item at most comes in a frame, and is gone in the next";
}

TEST_F(Belt, ItemsAreTakenOnceAndOnlyWhenTheyAreWanted) {
    Enter("small_belt", "2 0 0 0 0 0");
    game.Wait(4);  // until the first items are well on the screen
    ConveyerBeltItem& salmon = ItemOf("BeltSalmon");
    // There is no rice to put it on yet, so the salmon must stay on the belt.
    game.TryTap(salmon.Owner());
    EXPECT_TRUE(salmon.IsFull());
    Tap("RiceCooker");
    Tap("RiceCooker");
    // Two portions of rice are waiting, so a second salmon would have a place to go. That Place2
    // keeps plain rice shows that one item gives its food once.
    game.TryTap(salmon.Owner());
    game.TryTap(salmon.Owner());
    EXPECT_EQ(DishOn("NigiriCounter/Place1"), "BeltRiceBeltSalmon");
    EXPECT_EQ(DishOn("NigiriCounter/Place2"), "BeltRice");

    game.TryTap(ItemOf("BeltMochi").Owner());
    EXPECT_EQ(ServedDishes(), 1);
    game.Wait(12);
    ConveyerBeltItem& unwanted = ItemOf("BeltMochi");
    // The tap does land on the item, so its staying full means that it was refused and not missed.
    EXPECT_TRUE(game.TryTap(unwanted.Owner()));
    EXPECT_TRUE(unwanted.IsFull());
}

/// Opacity of what an object's own pictures draw at a point of the world.
float InkAt(const engine::Object& object, engine::Vec2 worldPoint) {
    float alpha = 0;
    for (const auto* image : object.GetAllInChildren<engine::Image>()) {
        const engine::Rect bounds = image->Bounds();
        // Besides hidden and empty images this skips those without any size, which would otherwise
        // divide by zero below.
        if (!image->IsEnabled() || !image->GetSprite() || bounds.IsEmpty()) continue;
        const engine::Vec2 local = image->Owner().ToLocal(worldPoint);
        // Turns the point into a fraction of the image: with bounds from -50 to 50, a local 0
        // becomes 0.5. The strongest picture counts and layers are not added up, so two at 0.5
        // give 0.5.
        alpha = std::max(alpha, engine::Atlases::AlphaAt(image->GetSprite(), (local - bounds.min) / bounds.Size()));
    }
    return alpha;
}

/// Whether all that the object draws, within its tap box or a little beyond, lies under the solid part of the cover.
bool IsHiddenBy(const engine::Object& object, const engine::Object& cover) {
    // Samples a grid of points 1/40 of the area apart. A point fails when the object shows there
    // (over 0.05) and the cover is not nearly solid (under 0.95). An object that draws nothing
    // within the area therefore counts as hidden.
    const engine::Rect area = object.WorldArea().Grown(40);
    for (float x = 0; x <= 1; x += 1 / 40.0f)
        for (float y = 0; y <= 1; y += 1 / 40.0f)
            if (const engine::Vec2 point = area.At({x, y}); InkAt(object, point) > 0.05f && InkAt(cover, point) < 0.95f)
                return false;
    return true;
}

using BeltKitchens = KitchenTest;

// Their first levels carry a single kind, so the belt runs at its slowest.
TEST_F(BeltKitchens, HandOutTheFirstItemFromUnderTheHatchWithinASecondOfPlay) {
    for (const char* id : {"sushi_belt", "dumpling_belt", "doughnut_belt"})
        for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", id, size.x, size.y));
            // Set before the kitchen is entered, so that each one is tried on both a narrow and a
            // very wide screen.
            game.options.size = size;
            const dev::KitchenPlan plan = PlanOf(id);
            dev::Trial{plan, {0, 0}, dev::Skill::idle, false}.Enter(game);
            ASSERT_TRUE(game.WaitUntil([] { return LevelManager::Current().IsPlaying(); }));
            const auto& items = Named<ConveyerBelt>("Belt").Items();
            // Exactly one item at the start of play, which also makes items[0] below valid.
            ASSERT_EQ(items.size(), 1);
            const engine::Object& item = items[0].copy->Owner();
            EXPECT_TRUE(IsHiddenBy(item, Named("Belt/Hatch"))) << "it comes out of the hatch, not out of nothing";
            EXPECT_FALSE(dev::FindTapPixel(item)) << "nor can it be taken through the hatch";
            // The same item must come out far enough to be tapped within a second, so a hatch that
            // hides it for longer fails as well.
            EXPECT_TRUE(game.WaitUntil([&] { return dev::FindTapPixel(item).has_value(); }, 1));
        }
}

}  // namespace
