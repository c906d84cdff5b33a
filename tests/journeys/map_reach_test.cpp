#include <fmt/format.h>

#include "dev/driver/map_driver.hpp"
#include "dev/driver/water_park_driver.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/hit_test.hpp"
#include "events/framework/event_map.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "meta/event_world/event_world_map.hpp"
#include "meta/map/map_scroll_rect.hpp"
#include "meta/map/scroll_manager.hpp"
#include "support/online_game_test.hpp"

// Every level button stands somewhere on the road where a tap gets to it, and the map never rests with the level
// that it brought the player to under one of the buttons that stand over the map.
namespace {

using engine::Object;

struct Window {
    glm::ivec2 size;
    const char* language;
};

/// With every button that a map can have over it: the events', and the offers' down the right edge.
class MapReach : public OnlineGameTest, public testing::WithParamInterface<Window> {
protected:
    MapReach() {
        game.options.size = GetParam().size;
        game.options.language = GetParam().language;
    }

    void CloseWindows() {
        while (game.WaitUntil([&] { return game.CanTap("Close") || game.CanTap("OK"); }, 3))
            game.Tap(game.CanTap("Close") ? "Close" : "OK");
    }

    static MapScrollRect& Map() { return *engine::FindFirst<MapScrollRect>(); }
    static void RestAtEventLevel(int index) {
        Map().SetPosition(engine::FindFirst<ScrollManager_IGE>()->GetPosition(index));
    }

    static std::vector<Object*> Buttons() {
        std::vector<Object*> buttons;
        Object& row = Named("Strip/LevelButtons");
        for (int number = 1;; ++number) {
            Object* button = row.Find(fmt::format("Level{}", number));
            if (!button) return buttons;
            buttons.push_back(button);
        }
    }

    /// Whether a tap on the middle half of the button would get to the map, and not to something that stands over it:
    /// room for a fingertip, more than a gap between two buttons. A button of a level that is not open yet counts
    /// too, by where it would stand.
    static bool IsClear(const engine::TapCatchers& catchers, const Object& button) {
        const engine::Rect area = button.WorldArea();
        for (float x : {0.25f, 0.5f, 0.75f})
            for (float y : {0.25f, 0.5f, 0.75f}) {
                const engine::Vec2 point = area.At({x, y});
                if (!engine::Screen::Area().Contains(point)) return false;
                const Object* hit = catchers.At(point);
                while (hit && hit != &Map().Owner()) hit = hit->Parent();
                if (!hit) return false;
            }
        return true;
    }

    /// The numbers of the levels whose buttons no scroll position brings out from under something.
    std::vector<int> CoveredForGood() {
        const std::vector<Object*> buttons = Buttons();
        std::vector<bool> seen(buttons.size());
        const float height = Map().NormalizedPosition().y;  // the strip is taller than most windows
        constexpr int positions = 400;                      // a step of less than half a button on the longest road
        for (int position = 0; position <= positions; ++position) {
            Map().SetNormalizedPosition({float(position) / positions, height});
            game.Step();
            engine::TapCatchers catchers;
            catchers.Collect();
            for (size_t i = 0; i < buttons.size(); ++i) seen[i] = seen[i] || IsClear(catchers, *buttons[i]);
        }
        std::vector<int> covered;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (!seen[i]) covered.push_back(int(i) + 1);
        return covered;
    }

    /// The numbers of the levels that are under something where `rest` leaves the map for a player at that level.
    std::vector<int> CoveredAtRest(const std::function<void(int index)>& rest) {
        const std::vector<Object*> buttons = Buttons();
        std::vector<int> covered;
        for (size_t i = 0; i < buttons.size(); ++i) {
            rest(int(i));
            game.Step(2);
            engine::TapCatchers catchers;
            catchers.Collect();
            if (!IsClear(catchers, *buttons[i])) covered.push_back(int(i) + 1);
        }
        return covered;
    }

    void ExpectEveryLevelWithinReach(const std::string& map, const std::function<void(int index)>& rest) {
        game.Wait(1);
        EXPECT_THAT(CoveredForGood(), testing::IsEmpty()) << map << " at any scroll position";
        EXPECT_THAT(CoveredAtRest(rest), testing::IsEmpty()) << map << " where it rests";
    }
};

TEST_P(MapReach, EveryWorldsLevelsCanBeTappedAndTheMapRestsWithTheNewestOneInReach) {
    dev::BootOnMap(game, {.level = 6 * LevelList::count, .hasOffersAhead = true},
                   {"food_rush", "pizza_delivery", "juice_party", "water_park"});
    CloseWindows();
    for (int world = 6; world > 0; --world) {
        const int first = (world - 1) * LevelList::count;
        ExpectEveryLevelWithinReach(fmt::format("world {}", world), [first](int index) {
            engine::FindFirst<ScrollManager>()->SetPosition(first + index);
        });
        engine::FindFirst<ScrollManager>()->SetPosition(first);
        game.Tap(world > 1 ? "PreviousWorld" : "FunfairButton");
        game.WaitForScene();
        CloseWindows();
    }
    ExpectEveryLevelWithinReach("the funfair",
                                [](int index) { engine::FindFirst<ScrollManager_Event>()->SetPosition(index); });
}

TEST_P(MapReach, TheJuicePartysLevelsCanBeTappedAndItRestsWithTheCurrentOneInReach) {
    dev::BootOnMap(game, {.level = 54}, {"juice_party"});
    game.Tap("JuicePartyEntry/Enter");
    game.WaitForScene();
    game.Tap("LevelWindow/Close");
    ExpectEveryLevelWithinReach("the juice party", RestAtEventLevel);
}

TEST_P(MapReach, TheWaterParksLevelsCanBeTappedAndItRestsWithTheCurrentOneInReach) {
    dev::BootWithWaterPark(game, 4);
    dev::EnterWaterPark(game);
    game.Tap("LevelWindow/Close");
    ExpectEveryLevelWithinReach("the water park", RestAtEventLevel);
}

// The usual shape, the narrowest and the widest; and a layout that reads from the right.
INSTANTIATE_TEST_SUITE_P(Windows, MapReach,
                         testing::Values(Window{{1280, 720}, "English"}, Window{{1024, 768}, "English"},
                                         Window{{2520, 1080}, "English"}, Window{{1280, 720}, "Persian"}));

}  // namespace
