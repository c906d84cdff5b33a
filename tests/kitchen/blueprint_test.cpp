/*
 * Feeds short kitchen blueprints in YAML to the engine's content and checks what is built from
 * them, or the error that names the faulty line. Add puts a blueprint into an open game together
 * with a level list, and Problems then turns the findings of the kitchen check, or a thrown
 * ContentError, into one string. The tests of mistakes swap a piece of a sound text for a faulty
 * one and look for the message. The last test goes another way: it writes edited copies of a
 * bundled kitchen to disk and adds them as downloads.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "dev/balance/kitchen_rules.hpp"
#include "engine/data/content.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/upgrades/dispenser_parameters.hpp"
#include "gamedata/upgrades/place_manager_parameters.hpp"
#include "platform/desktop/cached_content_delivery.hpp"
#include "support/game_test.hpp"

namespace {

constexpr std::string_view diner = R"(index: 99
firstLevel: 241
prefix: Diner
music: kitchen_1
sheet: kitchens/burger_grill
ingredients:
  Bun: {art: bun_heel}
  Patty: {needs: Bun}
stations:
  board: {serve: Bun, at: [0, -200], places: [[-200, -200], [0, -200], [200, -200]]}
  grill: {bake: Patty, to: board, at: [600, -200], places: [[450, -200], [600, -200], [750, -200]], time: 10}
  bun_tub: {gives: Bun, to: board, at: [0, -400], fixed: true}
  patty_tub: {gives: Patty, to: grill, at: [600, -400]}
dishes:
  burger: {layers: [Bun, Patty]}
menu:
  Bun+Patty: 1
)";

/// Its belt carries salmon for the rice.
constexpr std::string_view beltDiner = R"(index: 99
firstLevel: 241
prefix: Diner
music: kitchen_2
sheet: kitchens/sushi_belt
ingredients: {Rice: {}, Salmon: {needs: Rice}}
stations:
  belt: {at: [0, -104], path: [[1320, -100], [-1320, -100]], spacing: 200, every: 4, carries: [{gives: Salmon, to: nigiri_counter}]}
  nigiri_counter: {serve: Rice, at: [-380, -254], places: [[-524, -252], [-380, -252]]}
  rice_cooker: {gives: Rice, to: nigiri_counter, at: [-510, -408]}
dishes:
  nigiri: {layers: [Rice, Salmon]}
menu: {Rice: 1, Rice+Salmon: 1}
)";

class Blueprints : public GameTest {
protected:
    // Must run before Problems or a load from kitchens/diner. The loops call it once per case, and
    // each call opens the game again before the new text goes in under the same two addresses.
    void Add(std::string_view blueprint) {
        game.Open();
        engine::Content::AddFile("kitchens/diner", blueprint);
        // The anchor repeats one level line three times. The first grill price is the one the
        // ladder test expects for the first upgrade.
        engine::Content::AddFile("assets/levels/diner", R"(
            list: {KitchenLevelList: {kitchen: kitchens/diner/info, levels: [[&line "time=9 coins=9 | 0", *line, *line]]}}
            _ledger: {prices: {grill: [120, 340]}}
        )");
    }

    // An empty result means that the check found nothing. A ContentError ends the check, so then
    // only that error's message comes back.
    static std::string Problems() {
        try {
            return fmt::to_string(fmt::join(dev::FindKitchenProblems("diner"), "\n"));
        } catch (const engine::ContentError& error) {
            return error.what();
        }
    }
};

TEST_F(Blueprints, WorkOutWholeLaddersFromOneNumber) {
    Add(diner);
    EXPECT_EQ(Problems(), "");
    auto& grill = engine::Assets::Load<BakePlaceManagerParameters>("kitchens/diner/grill");
    auto& tub = engine::Assets::Load<IngredientDispenserParameters>("kitchens/diner/patty_tub");
    // In the third world a patty is worth 5 x 1.5, and then 40% and 80% more.
    struct {
        // The blueprint gives only the time 10; the steps 8 and 6 are worked out from it. The
        // patty's exact prices are 7.5, 7.5 x 1.4 = 10.5 and 7.5 x 1.8 = 13.5, each within 1 of
        // the whole number here.
        int places, seconds, pattyPrice;
    } tiers[] = {{1, 10, 8}, {2, 8, 10}, {3, 6, 14}};
    // Asked before the first ApplyUpgrade, so this is the ledger's first price.
    EXPECT_EQ(grill.NextUpgradeInfo(nullptr).price, 120);
    for (auto [places, seconds, pattyPrice] : tiers) {
        EXPECT_EQ(grill.UnlockedCount(), places);
        EXPECT_EQ(grill.BakeTime(), seconds);
        EXPECT_NEAR(tub.Ingredient().Price(), pattyPrice, 1);
        // Upgrading after the checks lets the first row see the stations as they start.
        grill.ApplyUpgrade();
        tub.ApplyUpgrade();
    }
    std::vector<std::string> forSale;
    for (auto& item : engine::Assets::Load<KitchenDatabase>("kitchens/diner/database").GetUpgradables())
        forSale.push_back(item->Name());
    // bun_tub is missing because it is `fixed`; the others keep the blueprint's order.
    EXPECT_THAT(forSale, testing::ElementsAre("board", "grill", "patty_tub"));
}

TEST_F(Blueprints, KeepAToppingOffAnEmptyPlate) {
    std::string blueprint(diner);
    Add(blueprint.replace(blueprint.find("needs: Bun"), std::string_view("needs: Bun").size(), "topping: true"));
    EXPECT_EQ(Problems(), "");
    // The address joins the blueprint's prefix and the ingredient's name: Diner + Patty.
    auto& patty = engine::Assets::Load<IngredientParameters>("kitchens/diner/DinerPatty");
    EXPECT_TRUE(patty.MoveFromBakePlaceCondition().mustNotBeEmpty);
}

TEST_F(Blueprints, ReportEachMistakeAtItsLine) {
    std::string manyPlaces;  // one more than stand side by side across the canvas
    // The places run from x = -900 to -900 + 85 x 21 = 885, which makes 22 where 21 are allowed.
    for (int i = 0; i < 22; ++i) manyPlaces += fmt::format("{}[{}, -200]", i > 0 ? ", " : "", -900 + 85 * i);
    // The table below holds a view into this string, so it must be complete before the table is
    // built and stay unchanged while the loop runs.
    manyPlaces = "places: [" + manyPlaces + "], time: 10";
    struct {
        std::string_view right, wrong, problem;
    } cases[] = {
        {"needs: Bun", "needs: Bap", "diner.yaml:8: unknown ingredient 'Bap'"},
        {"art: bun_heel", "art: bap", "diner.yaml:7: unknown picture 'bap'"},
        {"to: grill", "to: oven", "diner.yaml:13: unknown station 'oven'"},
        {"time: 10", "tyme: 10", "diner.yaml:11: unknown field 'tyme'"},
        {"time: 10", "time: 10, open: [2, 4]", "diner.yaml:11: it opens more places than it has"},
        {"places: [[450, -200], [600, -200], [750, -200]], time: 10", manyPlaces,
         "diner.yaml:11: it has more than 21 places"},
        {"time: 10", "time: 10, sound: hiss", "diner.yaml:11:"},
        {"Patty, to: board,", "Patty,", "diner.yaml:11: 'to' is required"},
        {"{needs: Bun}", "{}", "diner.yaml:17: the stations cannot make Bun+Patty"},
        {"Bun+Patty: 1", "Bun: 1", "diner.yaml:11: no dish needs it"},
        {"[0, -400]", "[600, -400]", "diner.yaml:12: Worktop/BunTub is mostly covered"},
    };
    for (auto [right, wrong, problem] : cases) {
        // A fresh copy keeps the mistakes from adding up from case to case.
        std::string blueprint(diner);
        Add(blueprint.replace(blueprint.find(right), right.size(), wrong));
        EXPECT_THAT(Problems(), testing::HasSubstr(problem));
    }
}

// Each of these would lose a level that can be won, or leave a belt that never moves.
TEST_F(Blueprints, RefuseTimesCountsAndDistancesThatAreNoNumberOrNotAboveNought) {
    // 1e39 is a proper number but beyond the largest float, so it gets a message of its own. A
    // list of times is checked past its first entry, as [6, 0, 4] shows. A time of 0 by itself
    // gets the message that names 'time'; with `burn: 0` beside it, the expected wording is the
    // one that `open`, `spacing` and `every` get.
    struct {
        std::string_view blueprint, right, wrong, problem;
    } cases[] = {
        {diner, "time: 10", "time: 10, open: [-3, -1, 3]", "diner.yaml:11: expected a number above 0, found '-3'"},
        {diner, "time: 10", "time: 10, open: [0, 0, 0]", "diner.yaml:11: expected a number above 0, found '0'"},
        {diner, "time: 10", "time: nan", "diner.yaml:11: expected a number, found 'nan'"},
        {diner, "time: 10", "time: inf", "diner.yaml:11: expected a number, found 'inf'"},
        {diner, "time: 10", "time: 1e39", "diner.yaml:11: expected a number of at most 3.4e38 either way"},
        {diner, "time: 10", "time: 0", "diner.yaml:11: 'time' must be above 0"},
        {diner, "time: 10", "time: [6, 0, 4]", "diner.yaml:11: 'time' must be above 0"},
        {diner, "time: 10", "time: 0, burn: 0", "diner.yaml:11: expected a number above 0, found '0'"},
        {beltDiner, "spacing: 200", "spacing: 0", "diner.yaml:8: expected a number above 0, found '0'"},
        {beltDiner, "spacing: 200", "spacing: -180", "diner.yaml:8: expected a number above 0, found '-180'"},
        {beltDiner, "every: 4", "every: nan", "diner.yaml:8: expected a number, found 'nan'"},
        {beltDiner, "every: 4", "every: 0", "diner.yaml:8: expected a number above 0, found '0'"},
    };
    for (auto [blueprint, right, wrong, problem] : cases) {
        std::string text(blueprint);
        Add(text.replace(text.find(right), right.size(), wrong));
        EXPECT_THAT(Problems(), testing::HasSubstr(problem)) << wrong;
    }
    // The unedited belt passes, so the refusals of its edited copies come from the edits.
    Add(beltDiner);
    EXPECT_EQ(Problems(), "") << "as written, it is sound";
}

// A download is mounted only after it has passed what `check` asks of the shipped content: faults that reading alone
// does not see, such as a path of one point, are refused with the download's own file and line.
TEST_F(Blueprints, ADownloadedOneIsJudgedAsTheShippedOnesAreBeforeItIsAdded) {
    game.Open();
    // Numbers the folders, so that no copy overwrites an earlier one.
    int labels = 0;
    std::ostringstream read;
    read << std::ifstream(engine::Content::ShareFolder() / "content/kitchens/sushi_belt.yaml").rdbuf();
    const std::string bundled = read.str();
    const auto label = [&](std::string_view right, std::string_view wrong) {
        // It has another index too, to see that nothing built from it stays when it is refused.
        std::string text = std::regex_replace(bundled, std::regex("index: 6"), "index: 77");
        text.replace(text.find(right), right.size(), wrong);
        const auto folder = std::filesystem::path(testing::TempDir()) / "labels" / std::to_string(++labels);
        std::filesystem::create_directories(folder / "kitchens");
        // The temporary stream closes at the end of this statement, so the file is written out
        // before the folder is handed on.
        std::ofstream(folder / "kitchens/sushi_belt.yaml") << text;
        return folder;
    };
    // Loads at each call: 6 is the bundled kitchen, while 77 would show that a refused copy left
    // something behind.
    const auto index = [] { return engine::Assets::Load<KitchenInfo>("kitchens/sushi_belt/info").Index(); };

    const std::pair<std::string_view, std::string_view> broken[] = {
        {"path: [[925, -100], [-1320, -100]]", "path: [[925, -100]]"},
        {"every: 5", "every: 0"},
    };
    for (auto [right, wrong] : broken) {
        std::string why;
        try {
            platform::CachedContentDelivery::AddToContent(label(right, wrong));
        } catch (const engine::ContentError& error) {
            why = error.what();
        }
        // If nothing is thrown, `why` stays empty and fails here too.
        EXPECT_THAT(why, testing::StartsWith("content/kitchens/sushi_belt.yaml:")) << wrong;
        EXPECT_EQ(index(), 6) << "nothing that it built stays: " << wrong;
    }

    // The line break inside the edit adds a `stage` entry, whose sign is in the scene only if the
    // download took effect.
    const auto sound = label("music: kitchen_2", "music: kitchen_2\nstage: {children: [{name: NewSign}]}");
    platform::CachedContentDelivery::AddToContent(sound);
    EXPECT_TRUE(engine::Scenes::Prepare("kitchens/sushi_belt")->Search("NewSign"));
}

}  // namespace
