#pragma once

#include <fmt/format.h>

#include "belko_assets/storage/prefs.hpp"
#include "gamedata/progress/player_info.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "support/game_test.hpp"

/// The shop's rules over a catalogue of the test's own, for a newcomer at level 30.
class CatalogueTest : public SceneTest {
protected:
    using ShoppingManager = Monetization::Shopping::ShoppingManager;

    CatalogueTest() {
        PrefDate("firstOpen_date").Set(engine::DateTime::Now());
        PlayerInfo::SetLevelIndex(29);
    }

    /// A product with ten gems, unless `members` names other items. Its id is also its unique id.
    static std::string Sold(std::string_view id, std::string_view type,
                            std::string_view members = R"("duration": 10)") {
        const bool hasItems = members.find("\"items\"") != std::string_view::npos;
        return fmt::format(R"({{"itemId": "{0}", "uniqueId": "{0}", "type": "{1}", {2}{3}}})", id, type, members,
                           hasItems ? "" : R"(, "items": [{"type": 0, "amount": 10}])");
    }

    /// As if an earlier run had fetched these.
    void LoadCatalogue(const std::vector<std::string>& products) {
        PrefString("remoteshopping").Set(fmt::format(R"({{"products": [{}]}})", fmt::join(products, ", ")));
        Monetization::MonetizationSettings::Instance().LoadRemoteConfigDatas();
        ASSERT_TRUE(game.WaitUntil([] { return ShoppingManager::ShoppingRemote() != nullptr; }));
        game.Step(2);
    }

    void PassHours(double hours) { game.ShiftClock(engine::TimeSpan::FromHours(hours)); }
};
