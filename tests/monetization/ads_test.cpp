/*
 * Plays rewarded and interstitial ads against simulated networks and checks who serves them, what
 * the caller is told and what the player gains. Requests go either straight to the facade, which
 * answers through a callback, or through the game's own AdManager with an AdReward that keeps
 * level, spacing and daily limits. WatchAd, SkipAd and Back end the ad that is open, so a request
 * has to come before them. The last tests move the clock to follow the waiting time of a limited
 * button.
 */
#include "platform/ads.hpp"
#include "belko_assets/advertisement/ad_manager.hpp"
#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "foundation/time/game_timer.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "monetization/ads/ad_event.hpp"
#include "monetization/ads/ad_reward.hpp"
#include "monetization/ads/reward_ad_manager.hpp"
#include "support/online_game_test.hpp"

namespace {

using engine::Assets;
using testing::ElementsAre;
using Facade = BelkoAssets::Advertisement::AdManager;

class Ads : public OnlineGameTest {
protected:
    // Waits for an ad first, then notes the answer in the order it came; a request that got no
    // answer would leave the vector short.
    void Request() {
        WaitForAd();
        Facade::ShowRewardedAd([this](bool rewarded) { answers.push_back(rewarded); });
    }
    static std::vector<std::string> StartedNetworks() {
        std::vector<std::string> names;
        for (const auto& adEngine : BelkoAssets::Advertisement::AdEngineList::Instance().Value()) {
            const BelkoAssets::Advertisement::AdEngine& network = *adEngine;
            const std::string name = engine::TypeName(typeid(network));
            // Keeps what follows the last dot of the type name. Without a dot, npos + 1 wraps to 0
            // and the whole name is kept.
            if (network.IsInitialized()) names.push_back(name.substr(name.rfind('.') + 1));
        }
        return names;
    }
    static void VisitMap() { engine::Instantiate(Assets::LoadTemplate("ads/rewards")); }

    std::vector<bool> answers;
};

TEST_F(Ads, ComeFromTheNetworksOfThePlayersRegion) {
    // The channel picks the networks and the country can only take them away: DE gets two through
    // the gateway and one through the store, while an unknown country gets none.
    const struct {
        Channel timeZone;
        std::string country;
        std::vector<std::string> networks;
    } cases[] = {{Channel::Gateway, "IR", {"TapsellEngine", "AdiveryEngine"}},
                 {Channel::Gateway, "DE", {"TapsellEngine", "AdiveryEngine"}},
                 {Channel::Store, "DE", {"AppLovinEngine"}},
                 {Channel::Store, "IR", {}},
                 {Channel::Gateway, "", {}}};
    for (const auto& [timeZone, country, networks] : cases) {
        UseChannel(timeZone);
        sandbox.SetCountries({country, country, country});
        BootInto("checkout");
        game.Wait(2);
        EXPECT_EQ(StartedNetworks(), networks) << country;
        // Where no network started, the game must also say that no ad is ready.
        EXPECT_EQ(AdEvent::Instance().IsAdReady(), !networks.empty()) << country;
        game.Quit();
    }
}

TEST_F(Ads, OfEveryNetworkAnswerOnceAndRewardOnlyAWholeView) {
    const struct {
        Channel channel;
        std::string network, placement;
    } cases[] = {{Channel::Store, "AppLovin", "applovin-rewarded"},
                 {Channel::Gateway, "Tapsell", "tapsell-rewarded"},
                 {Channel::Gateway, "Adivery", "adivery-rewarded"}};
    for (const auto& [channel, network, placement] : cases) {
        SCOPED_TRACE(network);
        UseChannel(channel);
        game.options.settings.adKeys = {{network, "key"}};
        BootInto("checkout");
        // With the time scale at 0 the ads have to open, close and answer without the scaled
        // clock.
        engine::Time::SetScale(0);
        answers.clear();

        Request();
        // The first ad is still open, so this callback must not be called at all, neither now nor
        // when that ad closes.
        Facade::ShowRewardedAd([](bool) { ADD_FAILURE() << "a second request is dropped"; });
        // A close that names another placement must not answer the open request; if it did,
        // answers would not match the three values below.
        platform::Ads(network).closed.Raise({.placement = "another placement"});
        WatchAd();
        Request();
        SkipAd();
        Request();
        // Leaving by the back button counts as a skipped view and gives the third answer, false.
        game.Back();
        game.Step(2);
        EXPECT_THAT(answers, ElementsAre(true, false, false));

        // An interstitial reports that it was shown, so skipping it still gives true. The callback
        // replaces the vector, which drops the three earlier answers.
        Facade::ShowInterstitialAd([this](bool success) { answers = {success}; });
        SkipAd();
        EXPECT_THAT(answers, ElementsAre(true));
        game.Quit();
    }
}

TEST_F(Ads, ComeFromTheNextNetworkWhileTheFirstReloads) {
    UseChannel(Channel::Gateway);
    BootInto("checkout");
    std::vector<std::string> shown;
    for (const std::string network : {"Tapsell", "Adivery"})
        platform::Ads(network).closed.Add(this, [&shown, network] { shown.push_back(network); });

    // After 2 seconds the first network is ready. With no pause it is still reloading and the
    // second steps in, and 3.5 seconds later the first has its turn again.
    for (const float pause : {2.0f, 0.0f, 3.5f}) {
        game.Wait(pause);
        Request();
        SkipAd();
    }
    EXPECT_THAT(shown, ElementsAre("Tapsell", "Adivery", "Tapsell"));
}

TEST_F(Ads, RewardsKeepToTheirLevelTheirSpacingAndTheirDailyLimit) {
    // Set before the boot, because the game fetches its remote values once it is running.
    sandbox.SetRemoteValue("ads", R"({"startLevel": 3, "spacing": 2, "gemAdLimit": 2, "freeGems": 7})");
    BootInto("checkout");
    ASSERT_TRUE(game.WaitUntil([] { return Assets::Load<Ad_Remote>("remote/ads").IsFetched(); }));
    auto& reward = Assets::Load<AdReward>("ads/gem");
    auto& gems = Assets::Load<Currency>("economy/gem");
    const int gemsBefore = gems.Count();
    int windows = 0;
    Assets::Load<GameEvent>("ads/open_reward_window").Register(this, [&] { ++windows; });
    // Each VisitMap counts toward the spacing of 2, so after a watched ad the pair is (false,
    // true): one visit is too few and the second is enough.
    const auto offersOverTwoVisits = [&] {
        VisitMap();
        const bool first = reward.CanWatch();
        VisitMap();
        return std::pair(first, reward.CanWatch());
    };
    const auto ask = [&] {
        WaitForAd();
        AdManager::Instance().ShowAd(reward, "FreeGemsButton");
    };

    PlayerInfo::SetLevelIndex(1);
    EXPECT_EQ(offersOverTwoVisits(), std::pair(false, false));
    // The index counts from 0, so index 2 is level 3, the startLevel; the analytics line below
    // says _L.3 as well.
    PlayerInfo::SetLevelIndex(2);
    EXPECT_EQ(offersOverTwoVisits(), std::pair(true, true));

    ask();
    SkipAd();
    // A skipped ad takes nothing from the daily limit and gives no gems.
    EXPECT_EQ(reward.RemainingAds(), 2);
    ask();
    WatchAd();
    EXPECT_EQ(offersOverTwoVisits(), std::pair(false, true));
    ask();
    WatchAd();
    // Two visits satisfy the spacing, but both ads of the day are used up, so neither visit offers
    // one.
    EXPECT_EQ(offersOverTwoVisits(), std::pair(false, false));
    // Two watched ads at 7 gems each; the skipped one adds nothing.
    EXPECT_EQ(gems.Count() - gemsBefore, 14);
    EXPECT_EQ(windows, 2);
    EXPECT_THAT(ReadDataFile("analytics.jsonl"), testing::HasSubstr("_L.3_GR.NoResult_AP.FreeGemsButton_RA.0"));

    // The two visits just made already cover the spacing, so the new day only has to give back the
    // limit.
    GameTimer::NewDayEvent().Raise(9);
    EXPECT_TRUE(reward.CanWatch());
}

TEST_F(Ads, ForEnergyGiveOnePointBack) {
    BootInto("checkout");
    Energy& energy = Energy::Instance();
    energy.Use();
    energy.Use();
    WaitForAd();
    AdManager::Instance().ShowAd(Assets::Load<AdReward>("ads/energy"), "RecoverEnergy");
    WatchAd();
    // Two points were used and one came back: 5 - 2 + 1 = 4.
    EXPECT_EQ(energy.Count(), 4);
}

TEST_F(Ads, OnALimitedButtonReturnACycleAfterTheFirstView) {
    BootInto("limited_ad");
    for (int view = 0; view < 2; ++view) {
        WaitForAd();
        game.Tap("Limited");
        WatchAd();
        game.ShiftClock(engine::TimeSpan::FromMinutes(20));
    }
    // The views were at minutes 0 and 20 and it is now minute 40. The cycle runs 60 minutes from
    // the first view, so just under 20 remain, and the tap must not open an ad.
    WaitForAd();
    game.Tap("Limited");
    EXPECT_FALSE(game.IsActive("HouseAd/Content"));
    EXPECT_THAT(Named<engine::Text>("Timer").GetText(), testing::StartsWith("0 : 19 : "));
    EXPECT_TRUE(game.IsActive("SoldOut"));

    game.ShiftClock(engine::TimeSpan::FromMinutes(20));
    game.Step(2);
    EXPECT_EQ(Named<engine::Text>("Counter").GetText(), "2");
    EXPECT_FALSE(game.IsActive("SoldOut"));
}

TEST_F(Ads, OnALimitedButtonAClockSetBackTakesNoneOfTheWaitBack) {
    BootInto("limited_ad");
    for (int view = 0; view < 2; ++view) {
        WaitForAd();
        game.Tap("Limited");
        WatchAd();
    }
    game.ShiftClock(engine::TimeSpan::FromMinutes(40));
    game.Step(2);
    // The shifts add up: the clock goes from minute 40 to minute 10, then to two days before that.
    // The remaining time must stay as it was at minute 40.
    for (const auto back : {engine::TimeSpan::FromMinutes(-30), engine::TimeSpan::FromDays(-2)}) {
        game.ShiftClock(back);
        game.Step(2);
        EXPECT_THAT(Named<engine::Text>("Timer").GetText(), testing::StartsWith("0 : 19 : ")) << back.TotalMinutes();
    }
    // The clock stands at minute 90 less two days, still earlier than the furthest point reached,
    // so no waiting time passes.
    game.ShiftClock(engine::TimeSpan::FromMinutes(60 + 20));
    game.Step(2);
    EXPECT_THAT(Named<engine::Text>("Timer").GetText(), testing::StartsWith("0 : 19 : ")) << "still behind";
    // This brings it to minute 60 after the views, 20 past the furthest point, which covers the 20
    // that were left.
    game.ShiftClock(engine::TimeSpan::FromDays(2) - engine::TimeSpan::FromMinutes(30));
    game.Step(2);
    EXPECT_EQ(Named<engine::Text>("Counter").GetText(), "2") << "once past where the game had got to, it counts on";
}

}  // namespace
