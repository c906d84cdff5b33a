// What the machine can do to a running game: kill it, fill its disk, and get the date wrong.

#include <regex>

#include "dev/driver/map_driver.hpp"
#include "events/framework/event_data.hpp"
#include "foundation/time/game_timer.hpp"
#include "gamedata/cupcakes/main_menu_cupcake.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "kitchen/popups/ad_watch_counts.hpp"
#include "shop/offers/special_offer_info.hpp"
#include "shop/packs/tovo_shop.hpp"
#include "support/full_disk.hpp"
#include "support/game_test.hpp"
#include "support/program.hpp"

namespace {

using engine::Assets;
using engine::DateTime;
using engine::TimeSpan;
using testing::HasSubstr;

using Mishaps = GameTest;

TEST_F(Mishaps, AKilledGameStartsFromItsLastCompletedSave) {
    const auto [status, output] = Program("./kitchora-dev kills --count 30").Finish();
    EXPECT_EQ(status, 0) << output;
}

TEST_F(Mishaps, OnAFullDiskTheGameSaysSoPlaysOnAndKeepsWhatWasSaved) {
    dev::BootOnMap(game, {.level = 10});
    game.Quit();
    const std::string save = ReadDataFile("saveData.json"), preferences = ReadDataFile("preferences.json");
    const auto coins = [] { return CurrencyProvider::Instance().GetCurrency(CurrencyType::Coin).Count(); };
    const auto noticeOf = [](const char* term) { return engine::Localization::Translate(term); };
    int coinsAtFirst = 0;
    const auto winALevel = [&](bool isTold = false) {
        game.Boot();
        game.WaitForScene();
        coinsAtFirst = coins();
        game.Tap("PlayButton");
        game.Tap("LevelWindow/LaunchButton");
        game.WaitForScene();
        // The first save to fail is the one of the energy spent on the level, and the kitchen says so.
        EXPECT_EQ(game.WaitUntil([&] { return game.ShowsText(noticeOf("Notice/SaveNoSpace")); }, 2), isTold);
        if (isTold) game.Tap("Notice/OK");
        LevelResultManager::Instance().SetResult(true, 265);
        LoadingManager::LoadScene(GameScene::World);
        game.WaitForScene();
        game.WaitUntil([] { return LevelResultManager::PendingCoins() == 0; });
        EXPECT_EQ(coins(), coinsAtFirst + 265);
        return PlayerInfo::LevelIndex();
    };

    // The second leaves room for a save file that carries the preferences, but not for the preferences file: the
    // save file takes them along, in one write, and so never gets ahead of the preferences that go with it.
    const struct {
        std::size_t bytesLeft;
        bool carries;
    } disks[] = {{0, false}, {preferences.size() - 100, true}};
    for (const auto [bytesLeft, carries] : disks) {
        {
            const FullDisk disk(bytesLeft);
            EXPECT_EQ(winALevel(true), 10) << bytesLeft << " bytes left";
            game.SetFocus(false);
            game.SetFocus(true);
            game.Wait(2);
            EXPECT_FALSE(game.ShowsText(noticeOf("Notice/SaveNoSpace"))) << "once is enough";
            game.Quit();
        }
        EXPECT_THAT(TakeFaults(), testing::AllOf(testing::Contains(HasSubstr("preferences.json: File too large")),
                                                 testing::Each(testing::ContainsRegex("Cannot write|Saving|Writing"))));
        if (carries)
            EXPECT_THAT(ReadDataFile("saveData.json"), HasSubstr(R"("CarriedPreferences")"));
        else
            EXPECT_EQ(ReadDataFile("saveData.json"), save);
        EXPECT_EQ(ReadDataFile("preferences.json"), preferences) << bytesLeft << " bytes left";
    }

    // A folder where the preferences are drafted lets them be read but not written: the save file takes them along.
    const auto folder = game.DataFolder() / "preferences.json.tmp";
    std::filesystem::create_directory(folder);
    EXPECT_EQ(winALevel(), 10) << "and nothing is told, since the save has reached the disk";
    game.Quit();
    EXPECT_THAT(TakeFaults(), testing::Each(testing::ContainsRegex("preferences")));
    for (int start = 0; start < 3; ++start) {
        if (start == 1) std::filesystem::remove(folder);
        game.Boot();
        game.WaitForScene();
        game.Wait(2);
        EXPECT_EQ(PlayerInfo::LevelIndex(), 10) << "start " << start;
        EXPECT_EQ(coins(), coinsAtFirst + 265) << "the coins, once";
        EXPECT_EQ(LevelResultManager::PendingCoins(), 0);
        game.Quit();
        TakeFaults();
    }
    EXPECT_THAT(ReadDataFile("preferences.json"), HasSubstr(R"("PlayerLevelIndex": 10)"))
        << "once they can be written, they catch up";
    EXPECT_THAT(ReadDataFile("saveData.json"), testing::Not(HasSubstr("CarriedPreferences")));

    {
        const FullDisk disk(0);
        winALevel(true);
    }
    TakeFaults();
    game.Restart();
    game.WaitForScene();
    EXPECT_EQ(coins(), coinsAtFirst + 265) << "once there is room again, the next save catches up";
    EXPECT_EQ(PlayerInfo::LevelIndex(), 10);
}

// Closed time counts on a clock that the player cannot set: the device's time since it started.
TEST_F(Mishaps, NoWaitOutlastsWhatWasLeftOnceAClockThatWasYearsAheadIsPutRight) {
    const TimeSpan error = TimeSpan::FromDays(3 * 365);
    const auto comeBackAfter = [&](TimeSpan time) {
        game.Quit();
        game.PassClosedTime(time);
        game.Boot();
        game.WaitForScene();
        game.Wait(2);
    };
    const auto cupcakes = []() -> auto& { return Assets::Load<MainMenuCupcake>("economy/cupcake_storage"); };
    const auto foodRush = []() -> auto& { return Assets::Load<InGameEvent::EventData>("food_rush/data"); };

    game.options.uptime = TimeSpan::FromHours(2);
    game.ShiftClock(error);
    dev::BootOnMap(game, {.level = 36, .hasOffersAhead = true}, {"food_rush"});
    for (int level = 0; level < 3; ++level) Energy::Instance().Use();
    cupcakes().CollectRemainder();
    DailyBonusInfo::Instance().SetHasClaimed(true);
    AdWatchCounts::DoubleCoin().Set(8);
    foodRush().Start();
    const int taskIndex = DailyTaskManager::Instance().CurrentTaskIndex();
    const std::string offer = SpecialOfferInfo::Instance().SpecialOffer()->ProductId();

    game.Quit();
    game.ShiftClock(-error);
    comeBackAfter({});
    EXPECT_EQ(Energy::Instance().Count(), 2) << "what was spent, no more";
    EXPECT_TRUE(cupcakes().CoolDown().IsCoolingDown());
    EXPECT_TRUE(DailyBonusInfo::Instance().HasClaimed()) << "going back is no new day";
    EXPECT_TRUE(foodRush().IsRunning());
    EXPECT_LE(TovoShop::PackActive_EndDate(*TovoShop::PackFind_Type(TovoShopEnum::character)),
              DateTime::Now().AddDays(30));
    // As a minimised window does, which runs no frame until it is restored.
    engine::Application::Current().SetPaused(true);
    // The device is told by its own clock when energy is full, in the three quarters of an hour that were left.
    const std::string notifications = ReadDataFile("notifications.json");
    EXPECT_THAT(notifications, testing::Not(HasSubstr("2029-")));
    std::smatch found;
    ASSERT_TRUE(std::regex_search(notifications, found,
                                  std::regex(R"(Full of energy!"[^}]*"fireTime": "(2026-12-26T10:4[45]:\d\d))")))
        << notifications;
    const TimeSpan untilFull = *DateTime::ParseIso(found[1].str()) - engine::WallClock::Now();

    comeBackAfter(untilFull - TimeSpan::FromMinutes(1));
    EXPECT_FALSE(Energy::Instance().IsMax()) << "a minute before the notification";
    comeBackAfter(TimeSpan::FromMinutes(2));
    EXPECT_TRUE(Energy::Instance().IsMax()) << "a minute after it";

    // The next day comes a day after the one the game had got to.
    comeBackAfter(TimeSpan::FromDays(1));
    EXPECT_TRUE(Energy::Instance().IsMax());
    EXPECT_FALSE(cupcakes().CoolDown().IsCoolingDown());
    EXPECT_FALSE(DailyBonusInfo::Instance().HasClaimed());
    EXPECT_EQ(AdWatchCounts::DoubleCoin().Get(), 0);
    EXPECT_GT(DailyTaskManager::Instance().CurrentTaskIndex(), taskIndex);

    comeBackAfter(TimeSpan::FromDays(7));
    EXPECT_EQ(engine::Calendar::LocalOf(foodRush().LastStartDate()).Date(), engine::Calendar::Today())
        << "the next run has begun";
    EXPECT_NE(SpecialOfferInfo::Instance().SpecialOffer()->ProductId(), offer);
}

}  // namespace
