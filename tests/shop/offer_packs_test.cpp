/*
 * Checks which character pack the shop offers and how its saved lists are kept. A test writes a
 * catalogue of packs, loads a scene with TovoShop and reads the offer or the two lists: active for
 * running packs, done for those not to be offered again. The lists name a pack by character_TK_
 * and its product id.
 */
#include "catalogue_test.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "shop/offers/special_offer_info.hpp"
#include "shop/packs/tovo_shop.hpp"
#include "shop/packs/tovo_timer.hpp"

using engine::DateTime;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class OfferPacks : public CatalogueTest {
protected:
    // Tag and key state the condition: a level to reach, a play count, or for time the hours a
    // pack runs once started. The default start lies ten hours back on the game's clock, so a pack
    // of twenty hours is open when a test begins.
    static std::string Pack(std::string_view id, std::string_view tag, std::string_view text,
                            std::string_view character = "Royal", std::string_view start = "2026-12-26T00:00:00") {
        return Sold(id, "character",
                    fmt::format(R"("startDate": "{}", "duration": 20, "texts": [{{"tag": "{}", "key": "{}"}}],
                                   "items": [{{"type": 13, "amount": 1, "info": "{}"}}])",
                                start, tag, text, character));
    }
    void StartPacks() { LoadScene("- {name: Packs, TovoShop: {tovoShopStat: shop/pack_permissions}}"); }
    static std::string Offered() {
        const Product* pack = TovoShop::Instance()->Offer_byType(TovoShopEnum::character);
        return pack ? pack->ProductId() : "nothing";
    }

    PrefStringArray active{"tovoPackActive_string"}, done{"tovoPackDone_string"};
};

TEST_F(OfferPacks, GoToTheFirstThatIsOpenAllowedAndNotDone) {
    TovoSegment::SetPlayCount(4);
    done = {"character_TK_had"};
    // Catalogue order decides among the packs that qualify. Those before "right" fail in turn: not
    // begun, ended, done, an unreadable time or level, a level above the player's 30, and a fifth
    // play when there were four.
    LoadCatalogue({Pack("tomorrow", "time", "5", "Royal", "2026-12-27T00:00:00"),
                   Pack("yesterday", "time", "5", "Royal", "2026-12-25T00:00:00"), Pack("had", "time", "5"),
                   Pack("badTime", "time", "soon"), Pack("badLevel", "level", "3x"), Pack("tooHigh", "level", "31"),
                   Pack("unplayed", "playCount", "5"), Pack("right", "level", "30"), Pack("next", "playCount", "4")});
    StartPacks();
    for (const char* expected : {"right", "next"}) {
        EXPECT_EQ(Offered(), expected);
        TovoShop::PackActive_Remove(fmt::format("character_TK_{}", expected), true);
    }
    EXPECT_EQ(Offered(), "nothing");
}

TEST_F(OfferPacks, AreTidiedOnlyOnceTheCachedCatalogueIsThere) {
    // Only "running" may stay, and once: "gone" is not in the catalogue, "over" began ten hours
    // ago with nine allowed, and "undated" has no saved start.
    active = {"character_TK_running", "character_TK_gone", "character_TK_over", "character_TK_running",
              "character_TK_undated"};
    const DateTime tenHoursAgo = DateTime::Now().AddHours(-10);
    PrefDate("tovoPackDate_stringcharacter_TK_running").Set(tenHoursAgo);
    const PrefDate overDate("tovoPackDate_stringcharacter_TK_over");
    overDate = tenHoursAgo;
    StartPacks();
    game.Wait(1);
    EXPECT_THAT(done.Get(), IsEmpty());

    // The running one outlives its place in the calendar.
    LoadCatalogue({Pack("running", "time", "12", "Royal", "2026-12-25T00:00:00"), Pack("over", "time", "9"),
                   Pack("undated", "time", "12")});
    EXPECT_THAT(active.Get(), ElementsAre("character_TK_running"));
    EXPECT_THAT(done.Get(), ElementsAre("character_TK_gone", "character_TK_over", "character_TK_undated"));
    EXPECT_FALSE(overDate.Exists());
    // The end counts from the saved start: ten of the twelve hours are gone, two are left.
    EXPECT_EQ(TovoShop::PackActive_EndDate(*ShoppingManager::Products()["running"]), tenHoursAgo.AddHours(12));
}

TEST_F(OfferPacks, OfAnOwnedCharacterMakeWayForTheNext) {
    LoadCatalogue({Pack("royal", "time", "5"), Pack("explorers", "time", "5", "Explorers")});
    SpecialOfferInfo::Instance().Character_Purchased({.info = "Royal"});
    StartPacks();
    LoadScene("- {name: Shop, template: shop/on_map}");
    EXPECT_THAT(done.Get(), ElementsAre("character_TK_royal"));
    EXPECT_THAT(active.Get(), ElementsAre("character_TK_explorers"));
    EXPECT_TRUE(game.IsActive("CharacterOfferButton"));
}

TEST(PackClock, ShowsDaysOnlyWhenThereAreSome) {
    // 93784 seconds are 86400 + 7384, one day and 02:03:04; a negative span shows without its
    // sign.
    const std::pair<double, const char*> cases[] = {{93784, "1:02:03:04"}, {7384, "02:03:04"}, {-61, "00:01:01"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TovoTimer::TimerString_clock(engine::TimeSpan::FromSeconds(seconds)), text);
}

}  // namespace
