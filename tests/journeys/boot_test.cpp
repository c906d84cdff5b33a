/*
 * Starts the whole game and follows it through boot, scene changes, remote values, downloads and
 * their failures. Boot runs it with no server; OnlineBoot points it at a sandbox that serves
 * values and downloadable labels and fails in the way it is told; SetAsideLabels publishes broken
 * versions of a label and expects the game to go on with its own content. Values, labels and
 * faults have to be in place before the start or scene change that is to meet them. What one run
 * stores is found by the next Start in the same test, and many tests rest on that.
 */
#include <fstream>
#include <sstream>

#include "belko_assets/storage/prefs.hpp"
#include "dev/driver/map_driver.hpp"
#include "dev/driver/water_park_driver.hpp"
#include "dev/player/automatic_player.hpp"
#include "dev/sandbox/sandbox.hpp"
#include "engine/data/content.hpp"
#include "engine/sound/audio_source.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/boot/start_scene_manager.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/player_info.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "gamedata/remote/event_records.hpp"
#include "gamedata/remote/kitchen_records.hpp"
#include "gamedata/remote/remote_config_manager.hpp"
#include "platform/content_delivery.hpp"
#include "platform/preferences.hpp"
#include "support/game_test.hpp"

namespace {

using dev::Endpoint;
using engine::Assets;
using testing::HasSubstr;
using testing::StartsWith;
using FaultKind = dev::Fault::Kind;
using Fetch = FirebaseRemoteConfigManager;

class Boot : public GameTest {
protected:
    // Quits a running game first, so a second call is a restart with whatever the last run saved.
    // The scene can be up while the fetch of remote values is still pending, so both are awaited,
    // and the last step gives a frame to whatever reacts to the result.
    void Start() {
        if (game.IsRunning()) game.Quit();
        game.Boot();
        game.WaitForScene();
        game.WaitUntil([] { return Fetch::FetchStatus() != Fetch::FetchStatusEnum::pending; });
        game.Step();
    }
    static const auto& KitchenLevels() { return Assets::Load<KitchenLevelList>("levels/burger_grill/list").Levels(); }
    static std::string SceneFile() { return engine::Scenes::Current().Name(); }
};

class OnlineBoot : public Boot {
protected:
    // Set in the constructor because the game takes its settings as it starts.
    OnlineBoot() { game.options.settings = sandbox.GameSettings(); }

    /// The second world's map is to be downloaded.
    void PublishSecondWorld() {
        // The label gets two files with the same text, so that the download has a halfway point at
        // 50%.
        const std::string scene = "- {name: Downloaded}";
        sandbox.PublishLabel("worlds/world_2", {{"scenes/worlds/world_2.yaml", scene}, {"other_half.txt", scene}});
        // Three hosts in the order in which they are offered: an address of a local file, one that
        // stays silent, and the one that has the label. The first two must be passed over. The
        // doubled braces are how fmt writes single ones.
        sandbox.SetRemoteValue("contentHosts", fmt::format(R"({{"urls": ["file:///etc", "{}", "{}"]}})",
                                                           sandbox.SilentHost(), sandbox.ContentHost()));
    }
    static void TravelToSecondWorld() {
        // The world's number comes first, since GameScene::World does not say which world is
        // meant.
        CurrentWorld::Instance().SetCurrentWorldNumber(2);
        LoadingManager::LoadScene(GameScene::World);
    }

    dev::Sandbox sandbox;
};

TEST_F(Boot, TakesANewPlayerStraightIntoTheFirstLevelWithNoNetworkAtAll) {
    Start();
    EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::Kitchen);
    EXPECT_EQ(SceneFile(), "kitchens/burger_grill");
    // Going straight into the level has cost one of the five that a new player has.
    EXPECT_EQ(Energy::Instance().Count(), 4);
    // A first start has no save file yet, and that must not be reported as a damaged one.
    EXPECT_THAT(ReadDataFile("analytics.jsonl"),
                testing::AllOf(HasSubstr("_L.1_SL.1_"), testing::Not(HasSubstr("SaveFileError"))));
}

TEST_F(Boot, StopsWhenThereIsNoLoadingManager) {
    // Replaces the template that would bring the loading manager with a bare picture, before the
    // first scene asks for it.
    game.options.beforeStart = [] { engine::Content::AddFile("templates/loading", "picture: {anchor: fill}"); };
    game.Boot();
    game.Wait(1);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("loading/manager")));
    // The scene stays where it was, since without the manager there is nothing to carry out a
    // change.
    EXPECT_EQ(SceneFile(), "boot");
}

TEST_F(Boot, TakesANewPlayerWithoutEnergyToTheMap) {
    game.options.beforeStart = [] {
        while (Energy::Instance().Count() > 0) Energy::Instance().Use();
    };
    Start();
    EXPECT_EQ(SceneFile(), "worlds/world_1");
}

TEST_F(Boot, TakesAReturningPlayerToTheWorldOfTheirChunk) {
    game.SetUpPlayer({.level = 126});
    Start();
    EXPECT_EQ(SceneFile(), "worlds/world_2");
    EXPECT_EQ(LoadingManager::PreviousScene(), GameScene::Start);
    EXPECT_THAT(ReadDataFile("analytics.jsonl"), testing::Not(HasSubstr("SaveFileError")));

    // A world spans 120 indices: 119 is still in world 1, 120 opens world 2 and 719 ends world 6.
    // Indices outside the range are held to the nearest world, -200 to 1 and 5000 to 6. The player
    // set up at level 126 has index 125, hence world 2 above.
    for (const auto [index, world] : {std::pair(-200, 1), {119, 1}, {120, 2}, {719, 6}, {5000, 6}})
        EXPECT_EQ(WorldOfChunk(index), world) << index;
}

TEST_F(Boot, OffersAReturningPlayerThePackOfTheirLevel) {
    game.SetUpPlayer({.level = 30, .hasOffersAhead = true});
    game.options.beforeStart = [] {
        // As an earlier run fetched it: a bundle for the level shown as 30 and above only.
        PrefString("remoteshopping")
            .Set(R"({"products": [{"itemId": "bundle_feast", "uniqueId": "feast", "type": "special",
                    "startDate": "2020-01-01T00:00:00", "duration": 100000, "texts": [{"tag": "level", "key": "30"}],
                    "items": [{"type": 0, "amount": 400}]}]})");
    };
    Start();
    // Level 30 is index 29, while the bundle's level text of 30 is matched against the number that
    // the player sees.
    EXPECT_EQ(PlayerInfo::LevelIndex(), 29);
    // The stored name joins the product's type and its uniqueId, so changing either would make the
    // pack a new one.
    EXPECT_THAT(PrefStringArray("tovoPackActive_string").Get(), testing::ElementsAre("special_TK_feast"));
}

TEST_F(Boot, FallsBackOnTheMirrorAndReportsTheDamage) {
    game.SetUpPlayer({.level = 38});
    // Stops in the middle of an array, as a write that was interrupted would.
    std::ofstream(game.DataFolder() / "saveData.json") << "{\"IntData\":[{";
    Start();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("SAVE FILE IN WRONG FORMAT")));
    // Level 38 has index 37, so this figure shows that the progress came from the copy in the
    // preferences, as the file could not be read.
    EXPECT_THAT(ReadDataFile("analytics.jsonl"), HasSubstr("_FILE.broken_PREF.ok_L.37_"));
}

TEST_F(Boot, ReportsReachingTheLastLevelOnce) {
    game.SetUpPlayer({.level = 720});
    Start();
    // The second start meets the same last level again and has to remember that it was reported.
    Start();
    const std::string events = ReadDataFile("analytics.jsonl");
    EXPECT_THAT(events, HasSubstr("_L.720_RAG."));
    // Equal first and last positions rule out a second report.
    EXPECT_EQ(events.find("GameFinished"), events.rfind("GameFinished"));
}

TEST_F(Boot, SavesOnEverySceneChangeLossOfFocusAndQuit) {
    game.SetUpPlayer({.level = 6});
    Start();
    // Quitting comes last, as it ends the run that the other two need.
    const std::function<void()> occasions[] = {[] { LoadingManager::LoadScene(GameScene::World); },
                                               [this] { game.SetFocus(false); }, [this] { game.Quit(); }};
    for (int number = 0; const auto& occasion : occasions) {
        // Each occasion gets a key of its own, because one saved earlier would still be in the
        // file and prove nothing.
        const std::string key = fmt::format("mark{}", ++number);
        FileBasedPrefs::SetBool(key, true);
        // Time alone must not write the mark. Were it in the file before the occasion, finding it
        // afterwards would not show what saved it.
        game.Wait(0.2f);
        EXPECT_THAT(ReadDataFile("saveData.json"), testing::Not(HasSubstr(key)));
        occasion();
        game.Step(2);
        EXPECT_THAT(ReadDataFile("saveData.json"), HasSubstr(key));
    }
}

TEST_F(Boot, TheLoadingFigureReadsWhatItsBarShows) {
    dev::BootOnMap(game, {.level = 4});
    game.Wait(1);
    LoadingManager::LoadScene(GameScene::Upgrade);
    const auto& bar = Named<engine::Image>("Loading/Screen/Bar/Fill");
    const auto& figure = Named<engine::Text>("Loading/Screen/Bar/Label");
    int frames = 0;
    for (game.Step(); LoadingManager::IsLoading(); game.Step(), ++frames) {
        // The text ends in a percent sign, at which stof stops reading.
        const float percent = std::stof(figure.ShownText());
        // The bar moves on after the figure has been set, by a frame's worth of its fill at most.
        ASSERT_NEAR(percent, 100 * bar.FillAmount(), 4) << "frame " << frames;
    }
    // Guards the loop above: a load that was over at once would pass without having compared
    // anything.
    EXPECT_GT(frames, 20);
    EXPECT_EQ(LoadingManager::CurrentScene(), GameScene::Upgrade);
}

TEST_F(Boot, ALaterRequestReplacesTheChangeUnderWayAtAnyMoment) {
    game.SetUpPlayer({.level = 6});
    Start();
    engine::Content::AddFile("scenes/worlds/world_2", "- {name: Second}");
    engine::Content::AddFile("scenes/worlds/world_3", "- {name: Third}");
    // Puts 0 to 69 frames between the two requests, so that the second one arrives at a different
    // moment of the first change each time, beginning with the very same frame. World 3 has to win
    // in each case.
    for (int frames = 0; frames < 70; ++frames) {
        for (const int world : {2, 3}) {
            CurrentWorld::Instance().SetCurrentWorldNumber(world);
            LoadingManager::LoadScene(GameScene::World);
            // Only the request for world 2 is given time to run; the one for world 3 is followed
            // at once by the wait.
            if (world == 2) game.Step(frames);
        }
        game.WaitForScene();
        ASSERT_EQ(SceneFile(), "worlds/world_3") << "asked after " << frames << " frames";
    }
}

TEST_F(OnlineBoot, RemoteValuesTakeEffectAndStillHoldOffline) {
    sandbox.SetRemoteValue("energy", R"({"refillCost": 77})");
    sandbox.SetRemoteValue("upgradePrice", R"({"multiplier": 1.5})");
    sandbox.SetRemoteValue("foodRush", R"({"startLevel": 99})");
    // The wrong type of maxReward has the whole value refused, so the 555 beside it must not be
    // taken either.
    sandbox.SetRemoteValue("chest", R"({"minReward": 555, "maxReward": "lots"})");
    sandbox.SetRemoteValue("goals", R"({"levels": [{"levelNumber": 4, "subLevel1Goal": 321}]})");
    // Gives the key goals a record to land in, made for this test.
    game.options.beforeStart = [] { engine::Content::AddFile("assets/test", "goals: {KitchenLevelRemote: goals}"); };

    // The first round fetches the values. Its last line empties the settings, so the second start
    // finds no server and has to give the same answers from what was cached.
    for (const auto status : {Fetch::FetchStatusEnum::succeeded, Fetch::FetchStatusEnum::failed}) {
        Start();
        EXPECT_EQ(Fetch::FetchStatus(), status);
        EXPECT_EQ(Assets::Load<Energy_Remote>("remote/energy").RefillCost(), 77);
        EXPECT_EQ(UpgradePrice_Remote::Multiplier(), 1.5f);
        EXPECT_EQ(Assets::Load<FoodRush_Remote>("remote/food_rush").StartLevel(), 99);
        EXPECT_NE(Assets::Load<Chest_Remote>("remote/chest").MinReward(), 555);
        EXPECT_EQ(Assets::Load<KitchenLevelRemote>("test/goals").GetGoalForSubLevel(4, 1), 321);
        // Level 5 is not in the value, and -1 is how the record says that it has no goal to put in
        // place of the level's own.
        EXPECT_EQ(Assets::Load<KitchenLevelRemote>("test/goals").GetGoalForSubLevel(5, 1), -1);
        game.options.settings = {};
    }
}

TEST_F(OnlineBoot, TheLogSaysWhyAFetchFailedAndWhichValuesWereRefused) {
    game.options.adjustDesktop = [](platform::DesktopOptions& desktop) {
        desktop.openingLink = "BelkoAssets.Utilities.LogManager://ENABLE";
    };
    // Returns copies of the lines that contain part, so a result stays usable after the log is
    // cleared.
    const auto linesWith = [this](std::string_view part) {
        std::vector<std::string> found;
        std::ranges::copy_if(game.log, std::back_inserter(found),
                             [&](const auto& line) { return line.find(part) != std::string::npos; });
        return found;
    };
    sandbox.SetRemoteValue("energy", R"({"refillCost": 77})");
    sandbox.SetRemoteValue("chest", R"({"minReward": 555, "maxReward": "lots"})");
    Start();
    // Each record that takes nothing says so, the many that the server has no value for as well; those are also
    // named together.
    const auto failures = linesWith("update failed! error message:");
    // One fetch with three outcomes: chest has a value of the wrong type, mainInfo has none at
    // all, and energy is taken and so must not appear. The space after energy keeps longer keys
    // that begin alike out of that last check.
    EXPECT_THAT(failures, testing::Contains(StartsWith("RemoteConfig chest update failed!")));
    EXPECT_THAT(failures, testing::Contains(StartsWith("RemoteConfig mainInfo update failed!")));
    EXPECT_THAT(failures, testing::Not(testing::Contains(HasSubstr("RemoteConfig energy "))));
    EXPECT_THAT(linesWith("no remote value for"),
                testing::Contains(testing::AllOf(HasSubstr("mainInfo"), testing::Not(HasSubstr("energy")))));

    // Emptied so that the single line expected below can come from the second start only.
    game.log.clear();
    sandbox.SetFault(Endpoint::RemoteConfig, {FaultKind::ServerError});
    Start();
    EXPECT_THAT(linesWith("fetch failed"),
                testing::ElementsAre(
                    fmt::format("FirebaseRemoteConfigManager fetch failed: {}/config: HTTP 500", sandbox.Url())));
}

TEST_F(OnlineBoot, TheVeryFirstSceneDownloadsFromTheHostThatAnswersWithProgressShown) {
    PublishSecondWorld();
    // Slows each answer down a little, so that the halfway figure is on the screen long enough to
    // be found.
    sandbox.SetFault(Endpoint::Content, {.kind = FaultKind::Delay, .seconds = 0.1f});
    game.SetUpPlayer({.level = 126});
    game.Boot();
    EXPECT_TRUE(game.WaitUntil([&] { return game.ShowsText("50%"); }));
    game.WaitForScene();
    EXPECT_TRUE(game.IsActive("Downloaded"));
    // The host that worked is remembered, not the ones tried before it.
    EXPECT_EQ(platform::Prefs().GetString("lastUsedHost"), sandbox.ContentHost());

    // From now on it is on the device.
    sandbox.SetFault(Endpoint::Catalogue, {FaultKind::ServerError});
    sandbox.SetFault(Endpoint::Content, {FaultKind::ServerError});
    Start();
    EXPECT_TRUE(game.IsActive("Downloaded"));
}

TEST_F(OnlineBoot, ADamagedDownloadIsRefusedAndThePlayerMayGoBackOrRetry) {
    PublishSecondWorld();
    game.SetUpPlayer({.level = 6});
    Start();
    game.Wait(1.5f);

    // The transfer breaks off, so the label never becomes complete. The player goes back and must
    // find the old map.
    sandbox.SetFault(Endpoint::Content, {FaultKind::CutOff});
    TravelToSecondWorld();
    game.Tap("DownloadFailed/Back");
    game.WaitForScene();
    EXPECT_EQ(SceneFile(), "worlds/world_1");

    // The second kind of damage must be refused as well. The fault applies from this visit on,
    // until it is lifted for the retry.
    sandbox.SetFault(Endpoint::Content, {FaultKind::Tamper});
    TravelToSecondWorld();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("DownloadFailed/Retry"); }));
    // The old map stays the current scene while the player is still choosing.
    EXPECT_EQ(SceneFile(), "worlds/world_1");
    // Lifted between the failure and the tap, so that the retry makes a real new attempt and does
    // not repeat the old result.
    sandbox.SetFault(Endpoint::Content, {});
    game.Tap("DownloadFailed/Retry");
    game.WaitForScene();
    EXPECT_TRUE(game.IsActive("Downloaded"));
}

TEST_F(OnlineBoot, AKitchenIsFetchedUnderItsOwnLabelAndAFailureIsHeardAndLeftByTheBackKey) {
    // The label holds a file that the kitchen makes no use of, and yet the scene waits for it: a
    // label has to be complete before its scene opens.
    sandbox.PublishLabel("burger_grill", {{"extras.txt", "pickles"}});
    sandbox.SetRemoteValue("contentHosts", fmt::format(R"({{"urls": ["{}"]}})", sandbox.ContentHost()));
    sandbox.SetFault(Endpoint::Content, {FaultKind::CutOff});
    dev::BootOnMap(game, {.level = 6});
    CurrentLevelDefiner::Instance().SetCurrentLevel(*KitchenLevels().at(0), 0, 0, false);
    int errorSounds = 0;
    // The comparison adds 1 for the error sound and 0 for other sounds; one failure for each of
    // the two scenes gives the 2 checked below.
    engine::Audio::Started().Add(this, [&](engine::SoundClip sound) { errorSounds += sound->name == "ui/error"; });

    for (const GameScene scene : {GameScene::Upgrade, GameScene::Kitchen}) {
        LoadingManager::LoadScene(scene);
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("DownloadFailed/Retry"); }));
        // The back key does the work of the Back button here, and must leave the failed load and
        // not the game.
        game.Back();
        game.WaitForScene();
        EXPECT_EQ(SceneFile(), "worlds/world_1");
    }
    EXPECT_EQ(errorSounds, 2);

    sandbox.SetFault(Endpoint::Content, {});
    LoadingManager::LoadScene(GameScene::Kitchen);
    game.WaitForScene();
    EXPECT_EQ(SceneFile(), "kitchens/burger_grill");
    EXPECT_EQ(platform::Delivery().GetDownloadSize("burger_grill").Result(), 0) << "the map has nothing left to offer";
}

TEST_F(OnlineBoot, GoingBackFromAKitchenThatDidNotLoadGivesBackWhatItsLaunchCostAndNoMore) {
    sandbox.PublishLabel("burger_grill", {{"extras.txt", "pickles"}});
    sandbox.SetRemoteValue("contentHosts", fmt::format(R"({{"urls": ["{}"]}})", sandbox.ContentHost()));
    sandbox.SetFault(Endpoint::Content, {FaultKind::CutOff});
    dev::BootOnMap(game, {.level = 6, .gems = 10});
    Energy& energy = Energy::Instance();
    Currency& gems = Assets::Load<Currency>("economy/gem");
    const auto goBack = [&] {
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("DownloadFailed/Retry"); }));
        game.Back();
        game.WaitForScene();
    };

    // Starts one short of the full five, so that a refund too many would show as 5 instead of
    // vanishing at the limit. The count goes 5, 4, then 3 with the launch, and back to 4.
    energy.Use();
    game.Tap("PlayButton");
    game.Tap("LevelWindow/LaunchButton");
    EXPECT_EQ(energy.Count(), 3);
    goBack();
    EXPECT_EQ(energy.Count(), 4) << "the launch's energy";

    // As the event's retry does, once it has taken its gems.
    gems.Sub(4);
    // The request carries its own price, and that is what a failed load gives back: 10 - 4 = 6,
    // then 10 again. The energy stays at 4, since this request did not name any.
    LoadingManager::LoadScene(GameScene::Kitchen, {.gems = 4});
    goBack();
    EXPECT_EQ(energy.Count(), 4) << "the retry took no energy";
    EXPECT_EQ(gems.Count(), 10);
}

TEST_F(Boot, TheBackKeyDoesNotReachTheSceneThatIsBeingLeft) {
    dev::BootOnMap(game, {.level = 50});
    // An event's map is chosen as the starting point because the back key has a way out of it, to
    // the main map.
    CurrentWorld::Instance().SetWorldType(CurrentWorld::WorldTypeEnum::Event);
    LoadingManager::LoadScene(GameScene::World);
    game.WaitForScene();
    game.Wait(3);

    CurrentLevelDefiner::Instance().SetCurrentLevel(*KitchenLevels().at(0), 0, 0, false);
    LoadingManager::LoadScene(GameScene::Kitchen);
    // Pressed while the change is under way. Were the map that is being left to hear one of these,
    // it would ask for a scene of its own, and the kitchen would not be where this ends.
    for (int press = 0; press < 3; ++press) game.Back();
    game.WaitForScene();
    EXPECT_EQ(SceneFile(), "kitchens/burger_grill");
}

TEST_F(OnlineBoot, AKitchenIsDownloadedAsItsBlueprintAndGivingUpOnItCostsNothing) {
    game.Open();
    std::ostringstream bundled;
    bundled << std::ifstream(engine::Content::ShareFolder() / "content/kitchens/breakfast_cafe.yaml").rdbuf();
    // The sign sets the downloaded blueprint apart from the bundled one, which is otherwise the
    // same. Finding it later proves which of the two was built.
    const std::string text = bundled.str() + "stage: {children: [{name: NewSign}]}\n";
    sandbox.PublishLabel("breakfast_cafe", {{"kitchens/breakfast_cafe.yaml", text}});
    sandbox.SetRemoteValue("contentHosts", fmt::format(R"({{"urls": ["{}"]}})", sandbox.ContentHost()));
    sandbox.SetFault(Endpoint::Content, {FaultKind::CutOff});
    dev::BootOnMap(game, {.level = 19});
    auto& noBurn = Assets::Load<ToggleableBooster>("boosters/no_burn");
    noBurn.SetCount(1);

    game.Tap("PlayButton");
    game.Tap("LevelWindow/NoBurn");
    game.Tap("LevelWindow/LaunchButton");
    // The launch has taken one energy of five and the only booster. Going back must return both,
    // which is the pair (5, 1) below.
    EXPECT_EQ(std::pair(Energy::Instance().Count(), noBurn.Count()), std::pair(4, 0));
    game.Tap("DownloadFailed/Back");
    game.WaitForScene();
    EXPECT_EQ(std::pair(Energy::Instance().Count(), noBurn.Count()), std::pair(5, 1));

    sandbox.SetFault(Endpoint::Content, {});
    game.Wait(2);
    game.TryTap("PlayButton");
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
    EXPECT_TRUE(game.IsActive("NewSign"));
    EXPECT_TRUE(dev::AutomaticPlayer(game).PlayLevel().isWon);
}

/// The bundled blueprint of the breakfast café, with a sign that only the downloaded version has.
std::string CafeWithSign(const std::string& sign) {
    std::ostringstream bundled;
    bundled << std::ifstream(engine::Content::ShareFolder() / "content/kitchens/breakfast_cafe.yaml").rdbuf();
    // The text of sign goes into the YAML as it is, so a caller can slip in more than a name:
    // "NewSign, FailsEveryFrame: {}" gives the child a component as well.
    return bundled.str() + fmt::format("stage: {{children: [{{name: {}}}]}}\n", sign);
}

// Sets a player at the breakfast café and publishes versions of its label. A version that fails
// must be put aside, with the bundled café in its place, and the tests tell the two apart by a
// sign that the bundled one lacks.
class SetAsideLabels : public OnlineBoot {
protected:
    SetAsideLabels() {
        sandbox.SetRemoteValue("contentHosts", fmt::format(R"({{"urls": ["{}"]}})", sandbox.ContentHost()));
        // At level 19 the map's play button leads to the breakfast café.
        game.SetUpPlayer({.level = 19});
    }
    void Publish(const std::string& blueprint) {
        sandbox.PublishLabel("breakfast_cafe", {{"kitchens/breakfast_cafe.yaml", blueprint}});
    }
    // Being offline is played by errors on the list of labels and on their files. Remote values
    // are still served, so the game goes on knowing its content hosts.
    void SetOnline(bool isOnline) {
        const dev::Fault fault{isOnline ? FaultKind::None : FaultKind::ServerError};
        sandbox.SetFault(Endpoint::Catalogue, fault);
        sandbox.SetFault(Endpoint::Content, fault);
    }
    // Goes to the café without the map's buttons. The level has to be set before the load, since
    // the kitchen to open is that of the current level.
    static void EnterCafe() {
        const auto& levels = Assets::Load<KitchenLevelList>("levels/breakfast_cafe/list").Levels();
        CurrentLevelDefiner::Instance().SetCurrentLevel(*levels.at(0), 0, 0, false);
        LoadingManager::LoadScene(GameScene::Kitchen);
    }
    /// Enters the café as the game starts, finds it open, and stays a moment.
    void StartAndEnterCafe() {
        Start();
        EnterCafe();
        game.WaitForScene();
        EXPECT_EQ(SceneFile(), "kitchens/breakfast_cafe");
        // Neither notice may be up: a version set aside is no business of the player's, who simply
        // gets a kitchen.
        EXPECT_FALSE(game.IsActive("DownloadFailed") || game.IsActive("DoesNotLoad"));
        game.Wait(0.5f);
    }
};

TEST_F(SetAsideLabels, ALabelThatDoesNotLoadIsSetAsideAndTheGamePlaysOnUntilANewVersionArrives) {
    game.Open();
    // The brackets are all closed, so the depth of 200,000 is the only thing wrong.
    const std::string deep = "deep: " + std::string(200'000, '[') + std::string(200'000, ']');
    std::string aliases = "- &e1 {name: B1}\n";
    // Each entry lists the one before it ten times over. B2 has 10 children, and B7 stands for 10
    // to the power of 6, a million copies of B1, out of a few hundred characters. Counting the
    // text alone would miss it.
    for (int n = 2; n <= 7; ++n)
        aliases += fmt::format("- &e{} {{name: B{}, children: [{}]}}\n", n, n,
                               fmt::join(std::vector(10, fmt::format("*e{}", n - 1)), ", "));

    // Each is refused as it arrives: the first two as they are read, the others as what they stand for is judged.
    std::string nanStove = CafeWithSign("NewSign");
    // The 16 is the length of the piece that is looked for. Comparisons with NaN are false, so a
    // plain test for a time below zero would let it through.
    nanStove.replace(nanStove.find("time: 5, burn: 9"), 16, "time: nan, burn: 9");
    for (const std::string& broken : {deep, aliases, CafeWithSign("NewSign") + "noSuchField: 5\n", nanStove}) {
        Publish(broken);
        SetOnline(true);
        // The first start is online and meets the broken version; the other two are offline and
        // must still remember that it was refused.
        for (int start = 0; start < 3; ++start) {
            SCOPED_TRACE(fmt::format("start {}", start));
            StartAndEnterCafe();
            EXPECT_FALSE(game.IsActive("NewSign")) << "the game's own café";
            // A size of 0 means that the refused version is not offered for download again.
            EXPECT_EQ(platform::Delivery().GetDownloadSize("breakfast_cafe").Result(), 0) << "nothing to fetch again";
            SetOnline(false);
        }
    }

    // A refusal holds for the version and not for the label's name, so the next good one is taken.
    Publish(CafeWithSign("NewSign"));
    SetOnline(true);
    StartAndEnterCafe();
    EXPECT_TRUE(game.IsActive("NewSign"));
}

TEST_F(SetAsideLabels, AMapThatABrokenKitchenLabelStopsIsShownWithoutIt) {
    // The list is never closed, so this file cannot be read at all.
    Publish("menu: [");
    Start();
    // As the restaurant's download button does; the map has read its kitchens already.
    const auto download = platform::Delivery().Download("breakfast_cafe");
    ASSERT_TRUE(game.WaitUntil([&] { return download.IsDone(); }));
    ASSERT_TRUE(download.Succeeded());

    // Offline, so that the café has to open without the downloaded file and without a better one
    // arriving.
    SetOnline(false);
    StartAndEnterCafe();
    game.Back();
    // This start has the broken file on the device from the beginning, and the map reads its
    // kitchens as it is built, so here the label could stop the map itself.
    Start();
    EXPECT_EQ(SceneFile(), "worlds/world_1");
    EXPECT_FALSE(game.IsActive("DoesNotLoad"));
}

TEST_F(SetAsideLabels, ALabelThatHasShownAKitchenIsTrustedForGoodAndANewOneIsSetAsideAfterTwoStopsBeforeItShows) {
    game.Open();
    // Stops the game in the gap where the label is on the device, with nothing left to download,
    // but its kitchen has not shown yet. The check of IsLoading makes sure that the gap was hit.
    const auto stopOnTheWayToTheCafe = [&] {
        Start();
        EnterCafe();
        ASSERT_TRUE(
            game.WaitUntil([] { return platform::Delivery().GetDownloadSize("breakfast_cafe").Result() == 0; }));
        ASSERT_TRUE(LoadingManager::IsLoading());
        game.Kill();
    };
    Publish(CafeWithSign("NewSign"));
    // The kitchen shows once, which is what frees this version from being judged by later stops.
    StartAndEnterCafe();
    ASSERT_TRUE(game.IsActive("NewSign"));

    // Starts that end early, before any scene has shown, twice in a row each way, offline too.
    for (const bool isOnline : {true, false}) {
        SetOnline(isOnline);
        // Two quits, then two kills. Two stops in a row are what sets a new version aside further
        // down, so a version that has shown must survive both pairs.
        for (const bool isKilled : {false, false, true, true}) {
            game.Boot();
            game.Wait(0.3f);
            // Proves that the start was cut short before a scene had shown; otherwise the round
            // would test nothing.
            ASSERT_TRUE(LoadingManager::CurrentScene() == GameScene::Start || LoadingManager::IsLoading());
            isKilled ? game.Kill() : game.Quit();
        }
        StartAndEnterCafe();
        EXPECT_TRUE(game.IsActive("NewSign")) << "a label once shown is trusted";
    }

    SetOnline(true);
    // A new version begins its own trial: that the one before it showed its kitchen does not count
    // for it.
    Publish(CafeWithSign("NewerSign"));
    stopOnTheWayToTheCafe();
    StartAndEnterCafe();
    EXPECT_TRUE(game.IsActive("NewerSign")) << "one stop may be the player's, or the system's";

    Publish(CafeWithSign("NewestSign"));
    // The first of the two stops that this version gets; the second comes from the start that is
    // killed below.
    stopOnTheWayToTheCafe();
    // Cached, it is laid over the game's content before the first scene, and on trial again.
    game.Boot();
    // Waits until the start has got as far as the loading manager, so that the kill comes while
    // the version is on trial and not before.
    ASSERT_TRUE(game.WaitUntil(LoadingManager::IsLoadingManagerLoaded));
    game.Kill();
    StartAndEnterCafe();
    EXPECT_FALSE(game.IsActive("NewestSign"));
    StartAndEnterCafe();
    EXPECT_FALSE(game.IsActive("NewestSign")) << "nor at a later start";
}

TEST_F(SetAsideLabels, ALabelThatCanNeverArriveIsSetAsideAndTheGamesOwnKitchenPlaysWithAWordThatBlamesNoConnection) {
    game.Open();
    const std::string blueprint = CafeWithSign("NewSign"), said = "The new delivery came out wrong";
    // Two labels that fail however often they are fetched. In the first the listed sums do not
    // match the files. In the second a file is called kitchens, while the other entry needs a
    // folder of that name.
    const std::pair<std::string, std::function<void()>> labels[] = {
        {"listed with the wrong sum",
         [&] {
             sandbox.PublishLabel("breakfast_cafe", {{"kitchens/breakfast_cafe.yaml", blueprint}},
                                  dev::Sandbox::Listing::withWrongSums);
         }},
        {"with a file where its folder must be",
         [&] {
             sandbox.PublishLabel("breakfast_cafe", {{"kitchens", "x"}, {"kitchens/breakfast_cafe.yaml", blueprint}});
         }},
    };
    for (const auto& [name, publish] : labels) {
        SCOPED_TRACE(name);
        publish();
        // The first start finds it out, the next one online and one offline go without it at once.
        for (const int start : {0, 1, 2}) {
            SetOnline(start < 2);
            Start();
            EnterCafe();
            game.WaitForScene();
            EXPECT_EQ(SceneFile(), "kitchens/breakfast_cafe") << "start " << start;
            EXPECT_FALSE(game.IsActive("DownloadFailed") || game.IsActive("NewSign")) << "start " << start;
            // Leaves time for the notice to come up, so that its absence at the later starts means
            // something.
            game.Wait(0.5f);
            // Said once, by the start that finds the label out. The later ones go without it in
            // silence.
            EXPECT_EQ(game.ShowsText(said), start == 0) << "start " << start;
        }
    }
    EXPECT_TRUE(dev::AutomaticPlayer(game).PlayLevel().isWon);
}

}  // namespace

/// Stands for whatever part of a label fails as it plays, frame after frame.
struct FailsEveryFrame : engine::Component {
    // An exception on each frame, not just one, so the failure cannot pass for a single slip that
    // the kitchen gets over.
    void OnFrame() override { throw std::runtime_error("Missing the part that it draws"); }
};

namespace {

// Makes the component known by its name, so that the YAML of a label can ask for it.
const engine::Registration<FailsEveryFrame> failingRegistration;

TEST_F(SetAsideLabels, ALabelWhoseKitchenFailsInEachOfItsFirstFramesIsSetAsideAndTheKitchenLoadedAgainWithoutIt) {
    game.Open();
    // The blueprint is valid in itself, so the label passes as it arrives and as the scene is
    // built. It fails when the first frames run.
    Publish(CafeWithSign("NewSign, FailsEveryFrame: {}"));
    Start();
    EnterCafe();
    game.WaitForScene();
    // No tap leads here: the game must go back to loading of its own accord, and within the limit
    // given.
    ASSERT_TRUE(game.WaitUntil([] { return LoadingManager::IsLoading(); }, 2));
    game.WaitForScene();
    // It goes on failing behind the loading screen, until the kitchen without it takes over.
    EXPECT_THAT(TakeFaults(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("Missing the part"))));
    EXPECT_EQ(SceneFile(), "kitchens/breakfast_cafe");
    EXPECT_FALSE(game.IsActive("NewSign"));
    EXPECT_TRUE(dev::AutomaticPlayer(game).PlayLevel().isWon);

    Start();
    EnterCafe();
    game.WaitForScene();
    EXPECT_FALSE(game.IsActive("NewSign")) << "nor at the next start";
}

/// A bundled template file with a child added after `after`, that cannot be built: a template passes as it arrives, as
/// it is only read until a scene uses it.
std::string BrokenTemplate(const std::string& file, const std::string& after) {
    std::ostringstream bundled;
    bundled << std::ifstream(engine::Content::ShareFolder() / "content/templates" / file).rdbuf();
    std::string text = bundled.str();
    // The piece has to be in the file, as both the indent and the place of the new line are worked
    // out from it.
    const std::size_t line = text.find(after);
    // The number of characters before the match on its line: with the newline at 100 and the match
    // at 109, 109 - 100 - 1 = 8. On the first line rfind gives npos, and the unsigned arithmetic
    // wraps round to the right column all the same.
    const std::size_t indent = line - text.rfind('\n', line) - 1;
    // Goes in just past the end of the matched line with the same indent, which makes it the next
    // child in the same list. Its sprite does not exist, and that is what stops the build.
    return text.insert(text.find('\n', line) + 1,
                       std::string(indent, ' ') + "- {name: NewSign, Image: {sprite: no_such/sprite}}\n");
}

TEST_F(SetAsideLabels, AKitchenThatItsLabelBreaksHalfWayIsBuiltWholeFromTheGamesOwnContentInTheSameRun) {
    game.Open();
    // The kitchen's assets load with its scene, which then cannot be built.
    sandbox.PublishLabel("breakfast_cafe", {{"templates/kitchen.yaml",
                                             BrokenTemplate("kitchen.yaml", "- {name: Backdrop, Image: $backdrop}")}});
    Start();
    const int energy = Energy::Instance().Count();
    EnterCafe();
    // One wait covers both attempts, the one that breaks off and the one that replaces it. There
    // is no restart and no tap in between.
    game.WaitForScene();
    EXPECT_EQ(SceneFile(), "kitchens/breakfast_cafe");
    EXPECT_FALSE(game.IsActive("NewSign") || game.IsActive("DoesNotLoad"));
    EXPECT_TRUE(dev::AutomaticPlayer(game).PlayLevel().isWon);
    EXPECT_GE(Energy::Instance().Count(), energy) << "a won level gives its energy back";
}

TEST_F(SetAsideLabels, AMapThatItsLabelBreaksHalfWayIsBuiltWholeAndItsButtonsLeadOn) {
    game.Open();
    sandbox.PublishLabel("worlds/world_1",
                         {{"templates/map.yaml", BrokenTemplate("map.yaml", "- {name: GateSquare, at: $gate")}});
    Start();
    EXPECT_EQ(SceneFile(), "worlds/world_1");
    EXPECT_FALSE(game.IsActive("NewSign") || game.IsActive("DoesNotLoad"));
    // The taps go through the rebuilt map into a kitchen, which shows that its parts are connected
    // and not merely present.
    game.Tap("PlayButton");
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
    EXPECT_EQ(SceneFile(), "kitchens/breakfast_cafe");
}

TEST_F(OnlineBoot, ABoosterCountsAsUsedOnlyOnceItsLevelHasLoaded) {
    sandbox.PublishLabel("breakfast_cafe", {{"extras.txt", "toast"}});
    sandbox.SetRemoteValue("contentHosts", fmt::format(R"({{"urls": ["{}"]}})", sandbox.ContentHost()));
    sandbox.SetFault(Endpoint::Content, {FaultKind::CutOff});
    dev::BootOnMap(game, {.level = 19});
    auto& noBurn = Assets::Load<ToggleableBooster>("boosters/no_burn");
    const auto& achievement = Assets::Load<Achievement>("achievements/no_burn");
    noBurn.SetCount(1);
    // Three places that record a use: the booster's own count, its achievement and the analytics
    // log. The log is read afresh on each call and its lines are counted.
    const auto uses = [&] {
        std::istringstream events(ReadDataFile("analytics.jsonl"));
        int reported = 0;
        for (std::string line; std::getline(events, line);)
            reported += line.find("\"BoosterUse\"") != std::string::npos;
        return std::tuple(noBurn.UseCount(), achievement.Count(), reported);
    };
    // Picks the booster anew each time, because a failed load has given it back and the choice
    // with it.
    const auto launch = [&] {
        game.TryTap("PlayButton");
        game.Tap("LevelWindow/NoBurn");
        game.Tap("LevelWindow/LaunchButton");
    };

    for (int attempt = 1; attempt <= 2; ++attempt) {
        launch();
        game.Tap("DownloadFailed/Back");
        game.WaitForScene();
        // Taken at the launch and returned by the failed load, so the second attempt has one to
        // pick again.
        EXPECT_EQ(noBurn.Count(), 1);
        EXPECT_EQ(uses(), std::tuple(0, 0, 0)) << "after failed load " << attempt;
    }

    sandbox.SetFault(Endpoint::Content, {});
    game.Wait(2);
    launch();
    game.WaitForScene();
    EXPECT_EQ(SceneFile(), "kitchens/breakfast_cafe");
    EXPECT_EQ(noBurn.Count(), 0);
    const auto [useCount, achieved, reported] = uses();
    EXPECT_EQ(std::pair(useCount, achieved), std::pair(1, 1));
    // The log is asked for a lower bound only, while the two counts above must be exactly 1.
    EXPECT_GE(reported, 1) << "the event is reported once the level is there";
}

TEST_F(OnlineBoot, BackFromAFailedEventLevelReturnsToTheEventsMap) {
    // This is the kitchen of the event level that the water park launches, so its label is what
    // makes the load fail.
    sandbox.PublishLabel("soup_and_salad", {{"extras.txt", "lime"}});
    sandbox.SetRemoteValue("contentHosts", fmt::format(R"({{"urls": ["{}"]}})", sandbox.ContentHost()));
    sandbox.SetFault(Endpoint::Content, {FaultKind::CutOff});
    dev::BootWithWaterPark(game, 3);
    dev::EnterWaterPark(game);
    ASSERT_EQ(SceneFile(), "worlds/water_park");
    const auto goBack = [&] {
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("DownloadFailed/Retry"); }));
        game.Tap("DownloadFailed/Back");
        game.WaitForScene();
    };

    game.Tap("LevelWindow/LaunchButton");
    goBack();
    EXPECT_EQ(SceneFile(), "worlds/water_park");

    // As the lose confirmation's retry does, once it has taken its gems.
    Currency& gems = Assets::Load<Currency>("economy/gem");
    const int before = gems.Count();
    gems.Sub(10);
    // The scene is named as the event's own kitchen, and the 10 gems travel with the request. The
    // return has to find both the right map and the right refund: before - 10 + 10.
    LoadingManager::LoadScene(GameScene::Kitchen_Event_1, {.gems = 10});
    goBack();
    EXPECT_EQ(SceneFile(), "worlds/water_park");
    EXPECT_EQ(gems.Count(), before);

    // A single press leads to the main map, so the two failed loads have not been left behind as
    // scenes to go back through.
    game.Back();
    game.WaitForScene();
    EXPECT_EQ(SceneFile(), "worlds/world_1") << "the main map is as far back as ever";
}

TEST_F(Boot, AKitchenThatCannotBeReadIsAFailedLoadOfTheUpgradeSceneThatDoesNotBlameTheConnection) {
    game.SetUpPlayer({.level = 6});
    Start();
    // The info and the list are sound, but the database has a field that its type does not know.
    // Reading it fails while the upgrade scene loads, with all of it already on the device.
    engine::Content::AddFile("assets/test", R"(
info: {KitchenInfo: {index: 99, sceneReference: upgrade, kitchenDatabaseReference: test/database, levellist: list}}
list: {KitchenLevelList: {kitchen: info, levels: []}}
database: {KitchenDatabase: {noSuchField: 1}})");
    // The upgrade scene takes its kitchen from this holder, so it has to be set before the load.
    UpgradingKitchenHolder::Instance().SetKitchenInfo(Assets::Load<KitchenInfo>("test/info"));
    LoadingManager::LoadScene(GameScene::Upgrade);

    // Nothing had to be fetched, so the player is not sent to check the connection.
    game.Tap("DoesNotLoad/Back");
    EXPECT_FALSE(game.IsActive("DownloadFailed"));
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("noSuchField")));
    game.WaitForScene();
    // The upgrade scene never came up, so it is not recorded as the one before.
    EXPECT_EQ(LoadingManager::PreviousScene(), GameScene::World);
}

TEST_F(OnlineBoot, AMinorVersionOffersAnUpdateAndAMainOneLeavesNoOtherWay) {
    std::vector<std::string> opened;
    game.options.adjustDesktop = [&](auto& desktop) {
        // Notes the address instead of opening it. The comma expression then returns true, which
        // reports that the link was opened.
        desktop.browser = [&](const std::string& url) { return opened.push_back(url), true; };
    };
    game.SetUpPlayer({.level = 6});

    // Versions are compared over the numbers that both have, so 99 is weighed against the first
    // number of the running one.
    sandbox.SetRemoteValue("appInfo", R"({"versionString_mini": "99", "updateUrl": "https://update.example/"})");
    Start();
    EXPECT_TRUE(game.IsActive("Updates/Button"));
    EXPECT_FALSE(game.IsActive("UpdatePrompt"));

    // Has no address of its own. Records merge member by member, so the one from the value before
    // stays and is what this tap opens.
    sandbox.SetRemoteValue("appInfo", R"({"versionString_main": "99"})");
    Start();
    game.Tap("UpdatePrompt/Update");
    // The update is the one thing left to tap, even after it has been tapped once.
    EXPECT_EQ(dev::FindTaps().size(), 1);

    // The main version of 99 is kept by the same merging, so the prompt is up again. Its tap must
    // hand nothing to the browser, as the address is that of a local file, and the list therefore
    // still has one entry.
    sandbox.SetRemoteValue("appInfo", R"({"updateUrl": "file:///etc/passwd"})");
    Start();
    game.Tap("UpdatePrompt/Update");
    EXPECT_THAT(opened, testing::ElementsAre("https://update.example/"));
}

}  // namespace
