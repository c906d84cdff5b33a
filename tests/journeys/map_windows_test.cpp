/*
 * Goes through the map's windows for bonuses, energy, tasks, achievements, profile and settings,
 * checking that each pays what it promises and no more. The clock is the main tool: tests shift it
 * while the game is closed to imitate a later visit, or while a window is open to let midnight
 * pass under it. Balances are usually read just before a payment and compared after a new start,
 * so a repeated or unsaved payment shows up. Ads, purchases, remote values and opened addresses go
 * through the online base fixture.
 */
#include <gmock/gmock.h>

#include "dev/driver/map_driver.hpp"
#include "engine/text/text.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/audio/audio_manager.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "meta/daily_bonus/daily_bonus.hpp"
#include "meta/profile/player_profile.hpp"
#include "support/online_game_test.hpp"

namespace {

using engine::Assets;
using engine::TimeSpan;

class MapWindows : public OnlineGameTest {
protected:
    // Boosters are counted the same way as coins and gems, so one table of rewards can mix them.
    static int Owned(const std::string& address) { return Assets::Load<Currency>(address).Count(); }
    static int Coins() { return Owned("economy/coin"); }
    static int Gems() { return Owned("economy/gem"); }
    // Slots count from 0 while the objects on screen count from 1, so Task(1) is the one shown as
    // Task2. The task is looked up on each call, as a swap or a new day puts another one in the
    // slot.
    static DailyTask& Task(int slot) { return *DailyTaskManager::Instance().DailyTasks().at(slot); }
    static std::string TextOf(std::string_view path) { return Named<engine::Text>(path).ShownText(); }

    // The clock moves only while the game is closed, so the time counts as an absence. With an
    // empty span this is a plain restart.
    void ComeBackAfter(TimeSpan time) {
        game.Quit();
        game.ShiftClock(time);
        game.Boot();
        game.WaitForScene();
        game.Wait(2);
    }
    void ComeBackTomorrow() { ComeBackAfter(TimeSpan::FromDays(1)); }
};

// The table has seven days and then the first day's 150 coins again. The eighth claim therefore
// leaves a streak of 1, and a day without a claim brings it to 0.
TEST_F(MapWindows, TheDailyBonusPaysOnceADayThroughAWeekAndStartsOver) {
    dev::BootOnMap(game, {.level = 15});
    const struct {
        const char* currency;
        int amount;
    } days[] = {{"economy/coin", 150}, {"economy/gem", 3},   {"boosters/no_burn", 1},
                {"economy/coin", 400}, {"economy/gem", 6},   {"boosters/double_profit", 1},
                {"economy/gem", 15},   {"economy/coin", 150}};
    for (auto [currency, amount] : days) {
        const int before = Owned(currency);
        EXPECT_TRUE(game.IsActive("DailyBonusButton/Sign"));
        game.Tap("DailyBonusButton");
        game.Tap("DailyBonusWindow/ClaimButton");
        // Claims again behind the window's back with a factor of 2. Neither this nor the second
        // tap may add to the amount compared below.
        Named<DailyBonusBase>("DailyBonusWindow/Content").ClaimReward(2);  // as an ad that ends late would
        game.Tap("DailyBonusWindow/ClaimButton");
        EXPECT_FALSE(game.IsActive("DailyBonusButton/Sign"));
        ComeBackTomorrow();
        EXPECT_EQ(Owned(currency), before + amount) << currency;
    }

    EXPECT_EQ(DailyBonusInfo::Instance().Streak(), 1);
    ComeBackTomorrow();
    EXPECT_EQ(DailyBonusInfo::Instance().Streak(), 0) << "a day went unclaimed";
}

TEST_F(MapWindows, AnAdDoublesTheBonusAndMidnightBringsTheNextUnderTheOpenWindow) {
    dev::BootOnMap(game, {.level = 15, .coins = 0, .gems = 0});
    WaitForAd();
    game.Tap("DailyBonusButton");
    game.Tap("DailyBonusWindow/AdButton");
    WatchAd();
    // Twice the first day's 150 coins.
    EXPECT_EQ(Coins(), 300);
    EXPECT_FALSE(game.IsActive("DailyBonusWindow/AdButton"));

    // The window stays open over the change of day, so the next claim must give the second day's 3
    // gems without the window being opened anew.
    game.ShiftClock(TimeSpan::FromDays(1));
    game.Wait(1.5f);
    game.Tap("DailyBonusWindow/ClaimButton");
    EXPECT_EQ(Gems(), 3);
}

TEST_F(MapWindows, EnergyComesBackByTheClockAnAdOrGems) {
    dev::BootOnMap(game, {.level = 15, .gems = 25});
    for (int i = 0; i < 5; ++i) Energy::Instance().Use();
    // One energy takes 15 minutes. After 22 minutes one has come back and 7 minutes count towards
    // the next, so just under 8 remain and the countdown starts with 07.
    ComeBackAfter(TimeSpan::FromMinutes(22));
    WaitForAd();
    game.Tap("EnergyCounter");
    EXPECT_EQ(Energy::Instance().Count(), 1);
    EXPECT_THAT(TextOf("EnergyWindow/Content/Panel/Body/Countdown"), testing::HasSubstr("07:"));

    game.Tap("EnergyWindow/AdButton");
    WatchAd();
    game.Wait(1);
    EXPECT_EQ(Energy::Instance().Count(), 2);
    game.Back();

    game.Tap("EnergyCounter");
    game.Tap("RefillButton");
    game.Tap("Notice/OK");
    game.Tap("EnergyCounter");
    EXPECT_FALSE(game.IsActive("EnergyWindow/Countdown"));
    EXPECT_FALSE(game.IsActive("EnergyWindow/AdButton"));
    // Energy is already full here. The first refill took the gems from 25 to 5, and this one must
    // take none.
    game.Tap("RefillButton");
    game.Tap("Notice/OK");
    EXPECT_TRUE(Energy::Instance().IsMax());
    EXPECT_EQ(Gems(), 5);

    game.Tap("UnlimitedButton");
    Pay();
    EXPECT_TRUE(game.WaitUntil([] { return Energy::Instance().IsUnlimited(); }));
}

// The catalogue knows only a pack of gems. The button for unlimited energy therefore has no price
// to show, and a tap on it must not start a purchase.
TEST_F(MapWindows, UnlimitedEnergyHasNoPriceAndIsNotSoldWhenTheCatalogueLacksIt) {
    sandbox.SetRemoteValue("shopping",
                           R"({"products": [{"itemId": "gems_60", "items": [{"type": 0, "amount": 60}]}]})");
    dev::BootOnMap(game, {.level = 15});
    game.Tap("EnergyCounter");
    game.Tap("UnlimitedButton");
    game.Wait(2);
    EXPECT_EQ(TextOf("UnlimitedButton/Label"), "...");
    EXPECT_TRUE(game.CanTap("UnlimitedButton")) << "no checkout has opened over it";
}

// One win with 50 coins completes the pass task and the coin task, while the third stays open. The
// two pay 11 + 22 = 33 coins and unlock the prize of 7 gems.
TEST_F(MapWindows, TasksPayOnceEachAndTwoUnlockTheDaysPrize) {
    sandbox.SetRemoteValue("dailyTasks", R"({"taskBonuses": [{"type": 0, "amount": 7}], "tasks": [
        {"type": "pass", "count": 1, "coin": 11}, {"type": "coin", "count": 40, "coin": 22},
        {"type": "like", "count": 9, "coin": 33}]})");
    dev::BootOnMap(game, {.level = 26, .coins = 0, .gems = 0});
    ComeBackTomorrow();
    // The slot of the pass task is looked up, and the others follow in the configured order,
    // wrapping round. If it is in slot 2, the coin task is at (2 + 1) % 3 + 1, which is Task1.
    const int firstSlot = Task(0).Type() == "pass" ? 0 : Task(1).Type() == "pass" ? 1 : 2;
    const auto collect = [&](int offset) { return fmt::format("Task{}/CollectButton", (firstSlot + offset) % 3 + 1); };

    for (int day = 1; day <= 2; ++day) {
        game.Tap("PlayButton");
        dev::ReturnFromLevel(game, true, 50);
        EXPECT_TRUE(game.WaitUntil([&] { return game.ShowsText("40/40"); }, 5)) << "the banner";
        game.Tap("LevelWindow/Close");
        // Read after the level has paid its coins, so that only the tasks and the prize are
        // measured.
        const int coins = Coins(), gems = Gems();

        game.Tap("TaskButton");
        game.Tap(collect(0));
        EXPECT_FALSE(game.IsActive("BonusButton"));
        game.Tap(collect(1));
        game.Tap("BonusButton");
        game.Tap("TaskBonusWindow/OK");
        ComeBackAfter(TimeSpan::FromHours(1));
        game.Tap("TaskButton");
        EXPECT_FALSE(game.IsActive("TaskWindow/CollectButton"));
        EXPECT_FALSE(game.IsActive("BonusButton"));
        EXPECT_EQ(Coins(), coins + 33);
        EXPECT_EQ(Gems(), gems + 7);

        // The new day arrives while the window is open, and the window has to close instead of
        // showing yesterday's tasks. The second turn then earns the same rewards again.
        game.ShiftClock(TimeSpan::FromDays(1));
        EXPECT_TRUE(game.WaitUntil([&] { return !game.IsActive("TaskWindow/Content"); }, 3));
    }
}

TEST_F(MapWindows, ATaskIsSwappedForAdsWhileTheyLastAndThenForGems) {
    dev::BootOnMap(game, {.level = 26, .gems = 4});
    const int position = DailyTaskManager::Instance().CurrentTaskIndex();
    const std::string first = Task(1).Type();
    for (int ad = 0; ad < 2; ++ad) {
        WaitForAd();
        game.Tap("TaskButton");
        game.Tap("Task2/SwapForAd");
        WatchAd();
        game.Tap("TaskWindow/Close");
    }
    // An ad is ready here too, so it is the used-up limit of two, not a missing ad, that leaves
    // only the swap for gems.
    WaitForAd();
    game.Tap("TaskButton");
    game.Tap("Task2/SwapForGems");
    // The first swap took 3 of the 4 gems. The one left is not enough for another, so the shop
    // opens and the position has moved by three, not four.
    game.Tap("Task2/SwapForGems");
    EXPECT_TRUE(game.IsActive("ShopPanel/Content"));
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(DailyTaskManager::Instance().CurrentTaskIndex(), position + 3);
    EXPECT_NE(Task(1).Type(), first);
}

TEST_F(MapWindows, AnAchievementIsAnnouncedScrolledToAndPaidOnceForEachStar) {
    dev::BootOnMap(game, {.level = 10, .gems = 0});
    Achievement& last = Assets::Load<Achievement>("achievements/patisserie");
    game.Tap("PlayButton");
    // Enough for two stars with 5 to spare. Taking both pays 3 + 6 gems and leaves a count of 5
    // towards the next.
    last.Add(last.Counts()[0] + last.Counts()[1] + 5);
    dev::ReturnFromLevel(game, false);
    EXPECT_TRUE(game.WaitUntil([&] { return game.ShowsText(last.Name()); }, 2));
    game.Tap("LevelWindow/Close");

    game.Tap("AchievementButton");
    game.Tap("AchievementWindow/TakeButton");
    game.Tap("AchievementWindow/TakeButton");
    EXPECT_FALSE(game.IsActive("AchievementWindow/TakeButton"));
    EXPECT_FALSE(game.IsActive("AchievementButton/Sign"));
    EXPECT_EQ(last.Count(), 5);
    EXPECT_EQ(Gems(), 3 + 6);

    // The third day of play earns a star of its own.
    ComeBackTomorrow();
    // Coming back an hour later must not count as another day of play; otherwise the sign would
    // already be lit here.
    ComeBackAfter(TimeSpan::FromHours(1));
    EXPECT_FALSE(game.IsActive("AchievementButton/Sign"));
    ComeBackTomorrow();
    EXPECT_TRUE(game.IsActive("AchievementButton/Sign"));
}

TEST_F(MapWindows, TheProfileKeepsAnUnlockedPictureAFrameAndAName) {
    dev::BootOnMap(game, {.level = 16});
    Assets::Load<ProfilePicture_Unlockable>("profile/food_rush_frame").Apply({});
    game.Tap("ProfileButton");
    game.Tap("Pictures/Tile4");  // from level 16
    // This tile is still locked, so confirming it only explains why, and the picture chosen before
    // it is the one that is kept.
    game.Tap("Pictures/Tile5");
    game.Tap("ConfirmButton");
    EXPECT_TRUE(game.ShowsText("Reach level 25"));
    EXPECT_TRUE(game.ShowsText("still locked"));

    game.Tap("Username");
    // Typing adds to the name that is already there, which is why the saved value begins with
    // "Chef".
    game.Type(" Sara");
    game.Tap("FramesTab");
    game.Tap("Frames/Tile7");
    // Back has to close the profile alone, without also bringing up the question about leaving the
    // game.
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.IsActive("ProfileScreen/Content"));
    EXPECT_FALSE(game.IsActive("ExitWindow/Content"));

    game.Restart();
    EXPECT_EQ(PlayerProfilePicture::Instance().Index(), 4);
    EXPECT_EQ(PlayerFrame::Instance().Index(), 7);
    EXPECT_EQ(PlayerUsername::Instance().Value(), "Chef Sara");
}

TEST_F(MapWindows, SettingsSurviveARestartAndAGiftIsGivenOnce) {
    // With no language given in the options, the one picked in the settings has to survive the
    // restart.
    game.options.language.clear();
    dev::BootOnMap(game, {.level = 4, .gems = 0});
    // The gift is addressed to a player id, which is read from the running game. That is why the
    // game boots first, the gift is published next, and a restart picks it up.
    sandbox.SetRemoteValue("gifts", fmt::format(R"({{"gifts": [{{"player_id": "{}", "gift_id": "sorry",
        "shopItem": {{"items": [{{"type": 0, "amount": 50}}]}}}}]}})",
                                                TovoAnalyticEvents::PlayerID()));
    ComeBackAfter({});
    game.Tap("SettingsButton");
    game.Tap("MusicSwitch");
    game.Tap("GiftButton");
    game.Tap("GiftButton");
    // Each tap moves on by one language, so the last one, Persian, is what the next start must
    // show.
    for (const char* language : {"Arabic", "Persian"}) {
        game.Tap("LanguageButton");
        EXPECT_EQ(engine::Localization::CurrentLanguage(), language);
    }

    ComeBackAfter({});
    game.Tap("SettingsButton");
    EXPECT_TRUE(game.ShowsText("تنظیمات"));
    EXPECT_FALSE(AudioManager::IsMusicOn());
    EXPECT_TRUE(AudioManager::IsSoundOn());
    EXPECT_FALSE(game.IsActive("GiftButton"));
    EXPECT_EQ(Gems(), 50);
}

TEST_F(MapWindows, SettingsLeadToOurDeveloperPageAndOurSocialPageOrSayThatNoBrowserCame) {
    // The browser callback holds this by reference, so changing it later makes the same running
    // game meet a browser that does not open.
    bool browserOpens = true;
    game.options.adjustDesktop = [&](platform::DesktopOptions& desktop) {
        desktop.browser = [&](const std::string& url) {
            openedUrls.push_back(url);
            return browserOpens;
        };
    };
    dev::BootOnMap(game, {.level = 4});
    game.Tap("SettingsButton");
    game.Tap("SettingsWindow/DeveloperPageButton");
    game.Tap("SettingsWindow/SocialPageButton");
    EXPECT_THAT(openedUrls,
                testing::ElementsAre(game.options.settings.developerPageUrl, game.options.settings.socialPageUrl));
    // The check above compares against the settings themselves and would also accept empty ones,
    // so this makes sure that they hold web addresses.
    EXPECT_THAT(openedUrls, testing::Each(testing::StartsWith("http")));
    game.Wait(0.5f);
    EXPECT_FALSE(game.IsActive("Notice/Content"));

    browserOpens = false;
    for (const char* button : {"SettingsWindow/DeveloperPageButton", "SettingsWindow/SocialPageButton"}) {
        game.Tap(button);
        game.Wait(0.5f);
        EXPECT_TRUE(game.ShowsText("Please check that a web browser is installed.")) << button;
        game.Tap("Notice/OK");
        game.Wait(0.5f);
        EXPECT_FALSE(game.IsActive("Notice/Content"));
    }
    EXPECT_TRUE(game.IsActive("SettingsWindow/Content")) << "the notice closes, and the settings stay";
}

}  // namespace
