// What the machine can do to a running game: kill it, fill its disk, and get the date wrong.

#include <sys/resource.h>

#include <csignal>

#include "dev/driver/map_driver.hpp"
#include "events/framework/event_data.hpp"
#include "foundation/time/game_timer.hpp"
#include "gamedata/cupcakes/main_menu_cupcake.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "kitchen/popups/ad_watch_counts.hpp"
#include "shop/offers/special_offer_info.hpp"
#include "shop/packs/tovo_shop.hpp"
#include "support/game_test.hpp"
#include "support/program.hpp"

namespace {

using engine::Assets;
using engine::DateTime;
using engine::TimeSpan;
using testing::HasSubstr;

using Mishaps = GameTest;

/// While it lasts, no file of this process can grow beyond that size, whoever the user is.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytesLeft) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit lowered{bytesLeft, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit limit{};
    void (*handler)(int);
};

TEST_F(Mishaps, AKilledGameStartsFromItsLastCompletedSave) {
    const auto [status, output] = Program("./kitchora-dev kills --count 30").Finish();
    EXPECT_EQ(status, 0) << output;
}

TEST_F(Mishaps, OnAFullDiskTheGameSaysSoPlaysOnAndKeepsWhatWasSaved) {
    dev::BootOnMap(game, {.level = 10});
    game.Quit();
    const std::string save = ReadDataFile("saveData.json"), preferences = ReadDataFile("preferences.json");
    const auto winALevel = [&] {
        game.Boot();
        game.WaitForScene();
        game.Tap("PlayButton");
        dev::ReturnFromLevel(game, true);
        return PlayerInfo::LevelIndex();
    };

    // The second leaves room for the save file, but not for the preferences that belong with it.
    for (const std::size_t bytesLeft : {std::size_t(0), preferences.size() - 100}) {
        int levelIndex = 0;
        {
            const FullDisk disk(bytesLeft);
            levelIndex = winALevel();
            game.Quit();
        }
        EXPECT_EQ(levelIndex, 10);
        EXPECT_THAT(TakeFaults(), testing::AllOf(testing::Contains(HasSubstr("preferences.json: File too large")),
                                                 testing::Each(testing::ContainsRegex("Cannot write|Saving"))));
        EXPECT_EQ(ReadDataFile("saveData.json"), save);
        EXPECT_EQ(ReadDataFile("preferences.json"), preferences);
    }

    {
        const FullDisk disk(0);
        winALevel();
    }
    TakeFaults();
    game.Restart();
    game.WaitForScene();
    EXPECT_EQ(PlayerInfo::LevelIndex(), 10) << "once there is room again, the next save catches up";
}

TEST_F(Mishaps, NoWaitOutlastsWhatWasLeftOnceAClockThatWasYearsAheadIsPutRight) {
    const TimeSpan error = TimeSpan::FromDays(3 * 365);
    const auto comeBackAfter = [&](TimeSpan time) {
        game.Quit();
        game.ShiftClock(time);
        game.Boot();
        game.WaitForScene();
        game.Wait(2);
    };
    const auto cupcakes = []() -> auto& { return Assets::Load<MainMenuCupcake>("economy/cupcake_storage"); };
    const auto foodRush = []() -> auto& { return Assets::Load<InGameEvent::EventData>("food_rush/data"); };

    game.ShiftClock(error);
    dev::BootOnMap(game, {.level = 36, .hasOffersAhead = true}, {"food_rush"});
    for (int level = 0; level < 3; ++level) Energy::Instance().Use();
    cupcakes().CollectRemainder();
    DailyBonusInfo::Instance().SetHasClaimed(true);
    AdWatchCounts::DoubleCoin().Set(8);
    foodRush().Start();
    const int taskIndex = DailyTaskManager::Instance().CurrentTaskIndex();
    const std::string offer = SpecialOfferInfo::Instance().SpecialOffer()->ProductId();

    comeBackAfter(-error);
    EXPECT_EQ(Energy::Instance().Count(), 2) << "what was spent, no more";
    EXPECT_TRUE(cupcakes().CoolDown().IsCoolingDown());
    EXPECT_TRUE(DailyBonusInfo::Instance().HasClaimed()) << "going back is no new day";
    EXPECT_TRUE(foodRush().IsRunning());
    EXPECT_LE(TovoShop::PackActive_EndDate(*TovoShop::PackFind_Type(TovoShopEnum::character)),
              DateTime::Now().AddDays(30));
    // As a minimised window does, which runs no frame until it is restored.
    engine::Application::Current().SetPaused(true);
    // The game goes on from where it had got to, and the device is told by its own clock.
    EXPECT_THAT(ReadDataFile("notifications.json"),
                testing::AllOf(testing::ContainsRegex(R"(Full of energy!"[^}]*"fireTime": "2026-12-26T10:4[45]:)"),
                               testing::Not(HasSubstr("2029-"))))
        << "energy is full in the three quarters of an hour that were left";

    // The next day comes a day after the one the game had got to.
    comeBackAfter(error + TimeSpan::FromDays(1));
    EXPECT_TRUE(Energy::Instance().IsMax());
    EXPECT_FALSE(cupcakes().CoolDown().IsCoolingDown());
    EXPECT_FALSE(DailyBonusInfo::Instance().HasClaimed());
    EXPECT_EQ(AdWatchCounts::DoubleCoin().Get(), 0);
    EXPECT_GT(DailyTaskManager::Instance().CurrentTaskIndex(), taskIndex);

    comeBackAfter(TimeSpan::FromDays(7));
    EXPECT_EQ(foodRush().LastStartDate().Date(), DateTime::Today()) << "the next run has begun";
    EXPECT_NE(SpecialOfferInfo::Instance().SpecialOffer()->ProductId(), offer);
}

}  // namespace
