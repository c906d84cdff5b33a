/*
 * Runs the analytics managers against a sink that keeps reports as lines of text, and checks what
 * reaches which service. Start opens a run, puts the sink in place, settles the platform check and
 * then creates the managers, which send their opening events during the wait. Tests empty the sink
 * with Take between steps. Counters live in the preferences, so a second Start continues from the
 * first.
 */
#include "foundation/analytics/firebase_manager.hpp"
#include "foundation/analytics/service_managers.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "platform/services.hpp"
#include "support/game_test.hpp"

namespace {

using platform::OnlineService;
using testing::ElementsAre;
using Events = TovoAnalyticEvents;

/// Keeps each report as "service kind name values...".
struct RecordingSink : platform::AnalyticsSink {
    // The App service gets a task that the fixture completes or fails, which is how a missing
    // platform is played. The other services are ready at once.
    platform::Task<> Start(OnlineService service, std::string_view) override {
        return service == OnlineService::App ? platformCheck : platform::Task<>::Completed();
    }
    bool IsStarted(OnlineService) const override { return true; }
    void Report(OnlineService service, std::string_view kind, std::string_view name,
                const platform::AnalyticsFields& fields) override {
        std::string line = fmt::format("{} {} {}", engine::EnumName(service), kind, name);
        // Keeps the values in their given order and drops the field names.
        for (const auto& field : fields)
            std::visit([&](auto& value) { line += fmt::format(" {}", value); }, field.second);
        lines.push_back(line);
    }

    platform::Task<> platformCheck;
    std::vector<std::string> lines;
};

class Analytics : public GameTest {
protected:
    void Start(bool isPlatformAvailable = true) {
        game.options.settings.attributionKey = "key";
        game.Open();
        // The sink goes in after the run is opened and before the managers are created, so that it
        // hears their first reports.
        auto recorder = std::make_unique<RecordingSink>();
        sink = recorder.get();
        platform::CurrentServices().analytics = std::move(recorder);
        isPlatformAvailable ? sink->platformCheck.Complete() : sink->platformCheck.Fail("unavailable");
        platform::Prefs().SetString("tovoPlayerId", "Ab3xZ");

        engine::CreateKept<FirebaseManager>("Platform");
        engine::CreateKept<TenjinManager>("Attribution");
        engine::CreateKept<TovoSegment>("Segments");
        game.Wait(1.1f);
    }
    std::vector<std::string> Take() { return std::exchange(sink->lines, {}); }

    // Not owned: the platform's services hold the recorder, and a further Start replaces it.
    RecordingSink* sink = nullptr;
};

TEST_F(Analytics, EachStartIsCountedAndTheDailyCodeBeginsAnewEachDay) {
    Start();
    EXPECT_THAT(Take(), ElementsAre("App event appOpen_first _XX.Empty_PH.10_FC.aa1_ID.Ab3xZ",
                                    "Attribution event appOpen_first", "GameAnalytics design appOpen_first",
                                    "Attribution event appOpen_first"));
    Events::LogEvent("Shop:Open", "Shop_Open");
    Events::Firebase_ExtraInfo("Uncounted");
    EXPECT_THAT(Take(), testing::Contains("App event Uncounted _FC.aa2_ID.Ab3xZ"));

    Events::PlayCount(3);
    platform::Prefs().Flush();
    // The first run opens in hour 10. Adding 52 days and 15 hours reaches hour 1 on the 53rd date
    // after it, so the tags read PH.1 and RD.53: dates are counted, not full days.
    game.ShiftClock(engine::TimeSpan::FromHours(52 * 24 + 15));
    Start();
    EXPECT_EQ(Take().at(0), "App event appOpen_again _XX.Empty_AO.2_PC.3_RD.53_PH.1_FC.bb1_ID.Ab3xZ");

    // Two letters out of 52 give 52 * 52 = 2704 prefixes, from aa at 0 to ZZ at 2703, and a day
    // outside that range gives "null". Day 53 is 1 * 52 + 1, hence the bb above.
    EXPECT_EQ(Events::IntToAlphaNumeric(7, 2703), "ZZ7");
    EXPECT_EQ(Events::IntToAlphaNumeric(7, 2704), "null");
    EXPECT_EQ(Events::IntToAlphaNumeric(7, -1), "null");
}

TEST_F(Analytics, APlayCountAtTheEndOfItsRangeStaysThere) {
    Start();
    for (const int end : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        TovoSegment::SetPlayCount(end);
        // Steps away from zero at either end, where a plain addition would overflow.
        Events::PlayCount(end < 0 ? -1 : 1);
        EXPECT_EQ(TovoSegment::PlayCount(), end);
    }
}

TEST_F(Analytics, WithoutThePlatformTheOtherServicesStillHearAndCountersStillCount) {
    Start(false);
    TovoSegment::SegmentControll(SegmentEnum::shopping, 2);
    // A negative amount is reported as a sink of its size, so -5 becomes "sink 5".
    Events::ResourceEvent("Gem", -5, "Booster");
    EXPECT_THAT(Take(), ElementsAre("GameAnalytics design appOpen_first", "Attribution event appOpen_first",
                                    "GameAnalytics resource Gem sink 5 Booster events"));
    EXPECT_EQ(Events::ShopCount(), 1);
}

TEST_F(Analytics, PurchasesMoveThePlayerThroughTheBands) {
    Start();
    Take();
    // The totals run 2.5, 10, 10, 10 and 14.999. Free purchases send no money property but still
    // count as purchases, and the fifth moves the shopping band to .AA.
    for (const float price : {2.5f, 7.5f, 0.f, 0.f, 4.999f}) TovoSegment::SegmentControll(SegmentEnum::shopping, price);
    EXPECT_THAT(Take(), ElementsAre("App property shopping .A.", "App property money .A.", "App property shopping .A.",
                                    "App property money .AA.", "App property shopping .A.", "App property shopping .A.",
                                    "App property shopping .AA.", "App property money .AA."));

    Events::GameplayResult(false, true);
    Events::GameplayResult(true);
    // The total of 14.999 is cut to 14.99 and not rounded to 15. The price passed here is not
    // added to it.
    EXPECT_EQ(Events::CombinePurchaseString("buy", 4.99, "gems_1"),
              "buy_GR.RW_PH.10_RD.0_AO.1_CPC.4.99_TPC.14.99_SC.5_II.gems_1_AW.0_FC.aa1_ID.Ab3xZ");
}

TEST_F(Analytics, ThePlayerIdIsMadeOnce) {
    game.Open();
    const std::string id = Events::PlayerID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-zA-Z]{5}"));
    platform::Prefs().Flush();
    // Another seed would make another id, so getting the same one shows that it was read from the
    // preferences.
    game.options.seed = 2;
    game.Open();
    EXPECT_EQ(Events::PlayerID(), id);
}

}  // namespace
