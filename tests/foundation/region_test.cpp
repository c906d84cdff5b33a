/*
 * Checks how the player's region is found and how it sets the first language. Three sandboxed
 * look-up services are asked in turn for a country, and the time zone gives a separate hint
 * without any request. A language that was saved or chosen by the player comes before both. Tests
 * set the zone and the answers before they open a run, then wait for the look-up to finish.
 */
#include "foundation/region/region.hpp"

#include "dev/sandbox/sandbox.hpp"
#include "foundation/region/default_language_setter.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "support/game_test.hpp"

namespace {

using dev::Endpoint;
using engine::Localization;
using Region = RegionManager::Region;
using FaultKind = dev::Fault::Kind;

const platform::TimeZoneNames tehran{"+0330", "+0430", "Asia/Tehran"}, berlin{"CET", "CEST", "Europe/Berlin"};

class Regions : public GameTest {
protected:
    Regions() { game.options.settings = sandbox.GameSettings(); }

    /// Starts a run with the language's hooks alone.
    void Start(const platform::TimeZoneNames& zone) {
        game.options.timeZone = zone;
        game.Open();
        // The saved language is restored before the default is worked out, so that a default never
        // replaces a choice.
        DefaultLanguageSetter::RestoreSavedLanguage();
        DefaultLanguageSetter::Initialize();
    }
    void FinishLookUp() {
        ASSERT_TRUE(game.WaitUntil(IPAddressManager::CheckingFinished));
        // One more step after the look-up ends lets its result take effect before the tests read
        // it.
        game.Step();
    }
    int RequestCount() const {
        return int(sandbox.Requests(Endpoint::Geo1).size() + sandbox.Requests(Endpoint::Geo2).size() +
                   sandbox.Requests(Endpoint::Geo3).size());
    }

    dev::Sandbox sandbox;
};

// One IR settles the region as Local at once, and two equal foreign answers settle it as Global.
// With DE and FR the third service decides. A lone US among empty answers is still enough for
// Global once all three have been asked, and no answer at all leaves it Undefined.
TEST_F(Regions, ServicesAreAskedInTurnUntilOneSaysHomeOrTwoAgree) {
    const struct {
        std::array<std::string, 3> answers;
        int asked;
        Region region;
    } cases[] = {
        {{"IR", "DE", "DE"}, 1, Region::Local}, {{"DE", "DE", "IR"}, 2, Region::Global},
        {{"DE", "FR", "IR"}, 3, Region::Local}, {{"", "US", ""}, 3, Region::Global},
        {{"", "", ""}, 3, Region::Undefined},
    };
    game.options.timeZone = berlin;
    for (const auto& [answers, asked, region] : cases) {
        SCOPED_TRACE(testing::PrintToString(answers));
        sandbox.SetCountries(answers);
        game.Open();
        // The sandbox keeps the requests of earlier cases, so the difference is what counts.
        const int before = RequestCount();
        int announcements = 0;
        IPAddressManager::RegionChanged().Add(this, [&] { ++announcements; });
        FinishLookUp();

        EXPECT_EQ(RequestCount() - before, asked);
        EXPECT_EQ(IPAddressManager::Region(), region);
        EXPECT_EQ(announcements, region != Region::Undefined);
        // The time zone here is Berlin's, so a Local address alone is not passed on as a Local
        // region.
        EXPECT_EQ(RegionManager::GetRegion(), region == Region::Global ? region : Region::Undefined);
    }
}

TEST_F(Regions, SlowRefusedAndGarbledServicesHoldUpNoFrameAndTheKeyIsNeverLogged) {
    sandbox.SetCountries({"DE", "DE", "IR"});
    sandbox.SetFault(Endpoint::Geo1, {.kind = FaultKind::Delay, .seconds = 0.5f});
    sandbox.SetFault(Endpoint::Geo2, {FaultKind::Garbage});
    game.Open();
    // The look-up's line must be let through the filter, or the check that the key is missing from
    // the log would prove little.
    engine::Log::SetFilter(engine::LogLevel::info);
    FinishLookUp();
    EXPECT_GT(engine::Time::Frame(), 5);
    EXPECT_EQ(IPAddressManager::Region(), Region::Local);

    const std::string key = game.options.settings.geolocationKey;
    EXPECT_THAT(sandbox.Requests(Endpoint::Geo3), testing::ElementsAre(testing::EndsWith("/ipgeo?apiKey=" + key)));
    EXPECT_THAT(game.log, testing::Contains(testing::EndsWith("/ipgeo` country code = `IR`")));
    EXPECT_THAT(game.log, testing::Not(testing::Contains(testing::HasSubstr(key))));

    // Now the three services fail in different ways, by no connection, a cut-off reply and a
    // server error, and the look-up must still finish.
    game.options.settings.geolocationHosts[0] = "http://127.0.0.1:1";
    sandbox.SetFault(Endpoint::Geo2, {FaultKind::CutOff});
    sandbox.SetFault(Endpoint::Geo3, {FaultKind::ServerError});
    game.Open();
    FinishLookUp();
    EXPECT_EQ(IPAddressManager::Region(), Region::Undefined);
}

TEST_F(Regions, TheHomeTimeZoneStartsInPersianWithoutWaiting) {
    Start(tehran);
    EXPECT_EQ(Localization::CurrentLanguage(), "Persian");

    // These names mean the same place but are not among those recognised as home.
    Start({"Iran Standard Time", "Iran Daylight Time", "Iran"});
    EXPECT_FALSE(TimeZoneManager::IsLocal());
}

TEST_F(Regions, ElsewhereTheAddressChoosesTheLanguageAndOnlyOnce) {
    sandbox.SetCountries({"IR"});
    Start(berlin);
    FinishLookUp();
    EXPECT_EQ(Localization::CurrentLanguage(), "Persian");

    Localization::SetCurrentLanguage("Arabic");
    // Saves the choice so that the next run finds it. That run has both the home zone and an IR
    // address, and must still keep Arabic.
    FileBasedPrefs::ManualySave();
    Start(tehran);
    FinishLookUp();
    EXPECT_EQ(Localization::CurrentLanguage(), "Arabic");
}

TEST_F(Regions, AChoiceMadeDuringTheLookUpStands) {
    sandbox.SetCountries({"IR"});
    Start(berlin);
    Localization::SetCurrentLanguage("English");
    FinishLookUp();
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

TEST_F(Regions, ALanguageSavedByAnEarlyVersionComesBeforeTheRegion) {
    for (const auto& [saved, language] : {std::pair(0, "Persian"), {1, "English"}, {2, "English"}}) {
        game.options.beforeStart = [saved] { FileBasedPrefs::SetInt("CurrentLanguage", saved); };
        // The zone is picked to point away from the saved language: 0 is Persian but runs in
        // Berlin, while 1 and 2 are English and run in Tehran.
        Start(saved == 0 ? berlin : tehran);
        EXPECT_EQ(Localization::CurrentLanguage(), language);
    }
}

}  // namespace
