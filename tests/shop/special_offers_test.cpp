/*
 * Checks which special offer the map's button shows as time, level and purchases change. Offers
 * take turns: early ones by number, then the level offer, then the custom one. Visit advances that
 * choice and returns the product id with its remaining hours, PassHours moves the clock, and
 * Settle reports a purchase. State carries over from one visit to the next.
 */
#include "belko_assets/events/game_event.hpp"
#include "catalogue_test.hpp"
#include "gamedata/remote/map_records.hpp"
#include "shop/offers/special_offer_info.hpp"
#include "shop/offers/special_offer_screens.hpp"

namespace {

class SpecialOffers : public CatalogueTest {
protected:
    static std::string ForLevel(std::string_view level) {
        return Sold(fmt::format("level{}", level), "level",
                    fmt::format(R"("duration": 5, "texts": [{{"tag": "level", "key": "{}"}}])", level));
    }
    static std::string Custom() {
        return Sold("custom", "custom", R"("startDate": "2026-12-26T00:00:00", "duration": 100)");
    }

    /// What the button offers on the next visit of the map, and for how many hours.
    std::string Visit() {
        offers.Advance();
        if (!offers.IsButtonAvailable()) return "nothing";
        return fmt::format("{} {:.0f}", offers.SpecialOffer()->ProductId(), offers.RemainingTime().TotalHours());
    }
    void Settle(std::string_view productId) { offers.OnPurchased(*ShoppingManager::Products()[productId]); }

    SpecialOfferInfo& offers = SpecialOfferInfo::Instance();
};

TEST_F(SpecialOffers, TakeTurnsOnceTheGateHasOpened) {
    LoadCatalogue({Custom(), ForLevel("20"), Sold("second", "early2", R"("duration": 20)"), Sold("first", "early1")});
    PlayerInfo::SetLevelIndex(14);
    EXPECT_EQ(Visit(), "nothing");

    PlayerInfo::SetLevelIndex(19);
    const struct {
        double hoursLater;
        const char* offer;
    } visits[] = {{0, "first 10"},   {4, "first 6"},   {7, "second 20"},
                  {21, "level20 5"}, {6, "custom 52"}, {53, "nothing"}};
    // The hours add up. At 11 the first offer's ten are over; at 32 so are the second's twenty,
    // begun at 11. The custom offer runs by the calendar and started ten hours before the test: at
    // 38 hours, 100 - 10 - 38 leaves 52, and at 91 it has ended.
    for (const auto& [hoursLater, offer] : visits) {
        PassHours(hoursLater);
        EXPECT_EQ(Visit(), offer);
    }
}

TEST_F(SpecialOffers, OpenTheirGateAtTheRemoteLevelWhateverNumberItIs) {
    auto& gate = engine::Assets::Load<MainInfo_RemoteConfigData>("remote/main_info");
    PlayerInfo::SetLevelIndex(14);
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    const struct {
        int startLevel;
        bool isOpen;
    } cases[] = {{15, true}, {16, false}, {lowest, true}, {highest, false}};
    // The player is at level 15, so 15 opens the gate and 16 does not. The two extremes would
    // expose arithmetic that overflows when a level is turned into an index.
    for (const auto [startLevel, isOpen] : cases) {
        gate.SetData({.specialStartLevel = startLevel, .specialAppOpen = highest});
        EXPECT_EQ(offers.IsOfferAvailable(), isOpen) << startLevel;
    }
}

TEST_F(SpecialOffers, AreEarlyOnlyForNewcomers) {
    // 500 hours outlast the week that passes below, so it is the player's age, not the offer's
    // end, that stops it.
    LoadCatalogue({Sold("first", "early1", R"("duration": 500)")});
    EXPECT_EQ(Visit(), "first 500");
    PrefInt("shopping_segment").Set(1);
    EXPECT_EQ(Visit(), "nothing");
    PrefInt("shopping_segment").Set(0);
    PassHours(7 * 24);
    EXPECT_EQ(Visit(), "nothing");
}

TEST_F(SpecialOffers, KeepTheLastEarlyOfferThroughAGapInTheNumbers) {
    LoadCatalogue({Sold("first", "early1"), Sold("third", "early3"), Sold("gems", "gem")});
    // Number two is missing, so the first offer runs a second time for its full ten hours, and the
    // third is not reached.
    for (const char* offer : {"first 10", "first 10", "nothing"}) {
        EXPECT_EQ(Visit(), offer);
        PassHours(11);
    }
}

TEST_F(SpecialOffers, FinishALevelOfferThatANewerOneHasOvertaken) {
    LoadCatalogue({ForLevel("1"), ForLevel("10"), ForLevel("20"), ForLevel("40")});
    EXPECT_EQ(Visit(), "level20 5");
    // The overtaken offer for level 10 is saved as finished by its index, 9.
    EXPECT_EQ(SavedInt("LevelPackageFinishedLevel").Get(), 9);
    PassHours(2);
    EXPECT_EQ(Visit(), "level20 3");
}

TEST_F(SpecialOffers, SkipWhatIsBrokenInTheCatalogue) {
    LoadCatalogue({Sold("empty", "early1", R"("duration": 10, "items": [])"), Sold("afterTheGap", "early2"),
                   ForLevel("twenty"), Sold("emptyCustom", "custom", R"("items": [])")});
    SavedInt("CurrentEarlyPackageIndex").Set(0);
    EXPECT_EQ(Visit(), "nothing");
    EXPECT_EQ(Visit(), "nothing");
}

TEST_F(SpecialOffers, EndOnlyWhenThePurchaseClosesTheRunningOne) {
    LoadCatalogue({Sold("first", "early1"), ForLevel("10"), ForLevel("20"), Custom()});
    // This is past the only early product, so the level offer has its turn.
    offers.EarlyPackageInfo().CurrentEarlyPackage() = 2;
    int endings = 0;
    offers.OnSpecialOfferEnded().Register(this, [&] { ++endings; });
    EXPECT_EQ(Visit(), "level20 5");
    PassHours(1);

    for (const char* late : {"first", "level10"}) Settle(late);
    // Neither late purchase belongs to the running offer, so nothing ends, though the early one is
    // still recorded.
    EXPECT_EQ(endings, 0);
    EXPECT_TRUE(SavedBool("IsEarlyPurchased").Get());
    EXPECT_EQ(Visit(), "level20 4");

    Settle("level20");
    Settle("level10");
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Visit(), "custom 89");

    Settle("custom");
    EXPECT_EQ(endings, 2);
    EXPECT_EQ(Visit(), "nothing");
}

TEST(SpecialOfferClock, CountsWholeHours) {
    EXPECT_EQ(SpecialOfferUI::TimeText(engine::TimeSpan::FromSeconds(26 * 3600 + 5 * 60 + 7)), "26:05:07");
}

}  // namespace
