/*
 * Checks how customers lose and regain patience, what they pay, how bills and quick serves are
 * counted, and how flying objects report their end. The customer tests put a single customer on
 * the stage, whose patience is a known share of 30 seconds, then serve, wait or use a booster. The
 * scoring tests raise the pay event themselves or serve several customers at a steady pace. The
 * flight tests need no kitchen: they launch objects at a target and keep two counts, of those in
 * the air and of those arrived.
 */
#include <glm/geometric.hpp>

#include "engine/ui/image.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/remote/kitchen_records.hpp"
#include "kitchen/flights/flying_object.hpp"
#include "stage_test.hpp"

using testing::ElementsAre;

class Customers : public StageTest {
protected:
    /// Puts one customer at the first position, and sends no other.
    Customer& PlayWithOne(std::string_view goal, std::string_view order, float patience = 1) {
        // `patience` is a share of the 30 seconds set here: 0.45 leaves 13.5. Stop comes before
        // the customer is made, so that the regular flow adds no second one.
        Play(fmt::format("time=200 {} gap=9-9 patience=30 | {}", goal, order));
        Manager().Stop();
        Manager().GenerateImmediateCustomer(patience);
        return AwaitCustomers();
    }

    // The search result is used unchecked, so `name` must exist under Position1, active or not.
    static bool Shows(const std::string& name) { return Named("Position1").Search(name)->IsActive(); }
};

TEST_F(Customers, LoseHeartAndThenLeaveWithoutPaying) {
    Customer& customer = PlayWithOne("likes=9", "0+1");
    Serve(0);
    // Of 30 seconds, 15.1 are left after the first wait, 14.9 after the second and 7.4 after the
    // third. The bar therefore turns yellow at a half and red at a quarter, and the like goes at
    // the half. The dish served at full patience adds nothing, or these moments would shift.
    struct {
        float wait;
        const char* bar;
        bool hasLike;
    } stages[] = {
        {14.9f, "hud/patience_green", true}, {0.2f, "hud/patience_yellow", false}, {7.5f, "hud/patience_red", false}};
    for (auto [wait, bar, hasLike] : stages) {
        game.Wait(wait);
        EXPECT_EQ(Named("Position1").Search("Patience/Fill")->Require<engine::Image>().GetSprite()->name, bar);
        EXPECT_EQ(Shows("Like"), hasLike) << bar;
    }
    // 30.1 seconds have now passed. One of the two dishes was served, yet nothing is paid or
    // scored for it.
    game.Wait(7.5f);
    EXPECT_EQ(customer.MyState(), Customer::CustomerState::leaving);
    game.Wait(5);
    EXPECT_EQ(customer.MyState(), Customer::CustomerState::ready);
    EXPECT_FALSE(Shows("Bubble"));
    EXPECT_EQ(std::pair(Score().Score(), Score().CoinsEarned()), std::pair(0, 0));
}

TEST_F(Customers, WaitForADishThatIsOnItsWay) {
    // Only 0.3 seconds of patience, far less than the 3 seconds the dish takes; a dish announced
    // with SetOrderToReceiving keeps the customer there.
    Customer& customer = PlayWithOne("dishes=9", "0", 0.01f);
    const std::string& dish = Database().GetIdFromIndex(0);
    EXPECT_FALSE(customer.ReceiveOrder(dish)) << "nothing was sent";
    ASSERT_TRUE(customer.SetOrderToReceiving(dish));
    EXPECT_FALSE(customer.SetOrderToReceiving(dish)) << "only one was ordered";
    game.Wait(3);
    EXPECT_TRUE(customer.ReceiveOrder(dish));
    game.Wait(2);
    EXPECT_EQ(Score().Score(), 1);
}

TEST_F(Customers, TipAndLikeByThePatienceLeft) {
    engine::Assets::Load<Tip_Remote>("remote/tip").SetData({.tip = 0.5f});
    // The multiplier is 1 + tip x patience: 1 + 0.5 x 0.6 = 1.3, and 1 + 0.5 x 0.45 = 1.225. The
    // second like needs more than half the patience, so 0.45 earns one.
    struct {
        float patience, multiplier;
        int likes;
    } cases[] = {{1, 1.5f, 2}, {0.6f, 1.3f, 2}, {0.45f, 1.225f, 1}};
    std::vector<float> multipliers;
    // Added once for all cases, so the list is cleared before each of them.
    Customer::PayEvent().Add(this, [&](auto&, float multiplier) { multipliers.push_back(multiplier); });
    for (auto [patience, multiplier, likes] : cases) {
        multipliers.clear();
        PlayWithOne("likes=9", "0", patience);
        Serve(0);
        game.Wait(1.1f);
        EXPECT_THAT(multipliers, ElementsAre(testing::FloatNear(multiplier, 0.001f)));
        EXPECT_EQ(Score().Score(), likes) << patience;
    }
}

TEST_F(Customers, PayABillThatAnIntCanCountWhateverTheRemoteTip) {
    // Both tips lie outside the range of a 32-bit int, about 2.1e9 either way, even before they
    // are multiplied by a price.
    for (const float tip : {-3e9f, 3e9f}) {
        engine::Assets::Load<Tip_Remote>("remote/tip").SetData({.tip = tip});
        PlayWithOne("coins=9", "0+1", 1);
        Serve(0);
        Serve(1);
        game.Wait(1.1f);
        EXPECT_GE(Score().CoinsEarned(), 0) << tip;
    }
}

TEST_F(Customers, ADishGivesBackPatienceAndWithItTheLike) {
    Customer& customer = PlayWithOne("likes=9", "0+1", 0.45f);
    EXPECT_FALSE(Shows("Like"));
    Serve(1);
    // 0.45 x 30 = 13.5 seconds are below the half. The dish gives back 4, and 17.5 are above it,
    // which brings the like back.
    EXPECT_NEAR(customer.TimerRemainingTime(), 13.5f + 4, 0.05f);
    EXPECT_TRUE(Shows("Like"));
}

TEST_F(Customers, BoostersRestorePatience) {
    // Each starts from 0.1 x 30 = 3 seconds. Second chance refills to the full 30, while the other
    // two go beyond it.
    struct {
        const char* booster;
        float seconds;
    } cases[] = {{"pudding", 40}, {"cupcake", 31}, {"second_chance", 30}};
    for (auto [booster, seconds] : cases) {
        Customer& customer = PlayWithOne("likes=9", "0+1", 0.1f);
        game.Step();
        Use(booster);
        EXPECT_NEAR(customer.TimerRemainingTime(), seconds, 0.01f) << booster;
        EXPECT_TRUE(Shows("Like")) << booster;
    }
}

TEST_F(Customers, KeepAPuddingsExtraTimeWhenServed) {
    Customer& customer = PlayWithOne("likes=9", "0+1");
    Use("pudding");
    Serve(0);
    // The pudding's 40 seconds are 10 more than the full 30. Serving must neither cut that extra
    // time nor lengthen it, so it ends between 9.9 and 10.1 seconds.
    game.Wait(9.9f);
    EXPECT_TRUE(customer.IsPuddinged());
    game.Wait(0.2f);
    EXPECT_FALSE(customer.IsPuddinged());
}

using Scoring = StageTest;

TEST_F(Scoring, BillsRoundHalvesToEvenAndDoubleBeforeTheTip) {
    Play("time=60 coins=99 gap=9-9 patience=30 | 0");
    const std::string& dish = Database().GetIdFromIndex(0);
    const float price = float(Database().GetPrice(dish));
    const auto paid = [&](float bill) {
        const int before = Score().CoinsEarned();
        // Dividing by the price makes the bill come out at the amount asked for, without a
        // customer.
        Customer::PayEvent().Raise({dish}, bill / price);
        return Score().CoinsEarned() - before;
    };
    EXPECT_EQ(paid(7.5f), 8);
    EXPECT_EQ(paid(8.5f), 8);
    Use("double_profit");
    // Doubled first, 7.5 gives exactly 15; rounded first, it would give 16.
    EXPECT_EQ(paid(7.5f), 15);
}

TEST_F(Scoring, QuickServesPayFromTheThirdToTheFifth) {
    // The plain limit between serves lies between 1.9 and 2.1 seconds, and easy_combo stretches it
    // past 3.9. Seven serves go beyond the fifth, to see that no further step is reported. Three
    // customers with three dishes each order enough for them.
    struct {
        const char* booster;
        float gap;
        std::vector<int> steps;
        int coins;
    } cases[] = {{"", 1.9f, {3, 4, 5}, 16},
                 {"", 2.1f, {}, 0},
                 {"easy_combo", 3.9f, {3, 4, 5}, 16},
                 {"double_profit", 0.1f, {3, 4, 5}, 32}};
    for (auto& test : cases) {
        Play("time=200 dishes=99 gap=1-1 patience=infinite | 0+0+0");
        if (*test.booster) Use(test.booster);
        AwaitCustomers(3);
        std::vector<int> steps;
        Score().ComboAchievedEvent.Add(this, [&](int step, int, auto&) { steps.push_back(step); });
        for (int serve = 0; serve < 7; ++serve) {
            Serve(0);
            game.Wait(test.gap);
        }
        EXPECT_EQ(steps, test.steps) << test.gap;
        EXPECT_EQ(Score().ComboCoinsEarned(), test.coins) << test.gap;
    }
    // The count runs on over the four levels: three of them reached the fourth step, once each.
    EXPECT_EQ(engine::Assets::Load<Achievement>("achievements/combo_4").Count(), 3);
}

class Flights : public SceneTest {
protected:
    Flights() {
        LoadScene("[{name: Sky}, {name: Target, at: [400, 0]}]");
        // A flight that never reported its end would leave the count above 0, and one that
        // reported it twice would take it below.
        FlyingObjectBase::StateChangedEvent().Add(this, [this](bool begins) { inTheAir += begins ? 1 : -1; });
    }
    // The scene outlives this part of the fixture, and its flights land as it closes.
    ~Flights() override { FlyingObjectBase::StateChangedEvent().RemoveAll(this); }

    FlyingObject& Launch(std::string_view templateAddress, engine::Vec2 from = {0, 0}) {
        auto& original = engine::Assets::LoadTemplate(templateAddress).Require<FlyingObject>();
        return original.Create(Named("Sky"), from, Named("Target"), [this] { ++arrivals; });
    }

    int inTheAir = 0, arrivals = 0;
};

TEST_F(Flights, StandStillInAPauseUnlessUnscaled) {
    engine::Time::SetScale(0);
    game.Step();
    Launch("kitchen/flying_dish");
    Launch("kitchen/flying_icon");
    game.Wait(3);
    // The dish is still in the air and the icon has arrived.
    EXPECT_EQ(std::pair(inTheAir, arrivals), std::pair(1, 1));
}

TEST_F(Flights, AlwaysReportTheirEndExactlyOnce) {
    // Target stands at [400, 0], so this flight has no way to go and must arrive before any time
    // passes.
    Launch("kitchen/flying_dish", {400, 0});
    EXPECT_EQ(std::pair(inTheAir, arrivals), std::pair(0, 1)) << "begun at the target";

    // Put away halfway, the flight leaves the air without counting as an arrival.
    Launch("kitchen/flying_dish").Owner().SetActive(false);
    game.Wait(2);
    EXPECT_EQ(std::pair(inTheAir, arrivals), std::pair(0, 1)) << "put away early";

    engine::Object& chaser = Launch("kitchen/flying_dish").Owner();
    // Moved after the launch, so the flight must follow the target and not the place where it
    // stood.
    Named("Target").SetPosition({-300, 200});
    game.WaitUntil([&] { return arrivals == 2; });
    EXPECT_LT(glm::distance(chaser.WorldPosition(), {-300, 200}), 20) << "a target that moves";

    Launch("kitchen/flying_dish");
    Named("Target").Destroy();
    game.Wait(2);
    EXPECT_EQ(inTheAir, 0) << "a target that is gone";
}
