/*
 * Drives the save store through whole runs of the game. StartWith lays down a file, its mirror in
 * the preferences and a file in the old place, then opens a run; the tests read what was loaded,
 * save with ManualySave and open again to see what a next start finds. Failures come from
 * interceptors that refuse chosen writes or throw at them. The later tests check that the last
 * progress to reach storage is what loads, with the preferences in step with it.
 */
#include <fmt/ranges.h>

#include "dev/driver/intercepted_storage.hpp"
#include "foundation/save/saved.hpp"
#include "platform/preferences.hpp"
#include "support/game_test.hpp"

namespace {

using State = FileBasedPrefs::SaveState;
using platform::WriteResult;
using Text = std::optional<std::string>;

// Spells a save exactly as the store writes it, so that tests can compare whole texts. The doubled
// braces are fmt's escape for single ones.
std::string SaveWithCoins(int coins) {
    return fmt::format(R"({{"StringData":[],"IntData":[{{"Key":"coins","Value":{}}}],"FloatData":[],"BoolData":[]}})",
                       coins);
}

class SaveStoreTest : public SceneTest {
protected:
    /// Starts a new run that finds just these.
    void StartWith(const Text& file, const Text& mirror, const Text& oldFile = {}) {
        // The preferences are flushed before game.Open, since the new run reads what is in
        // storage. Both files are removed first, so an absent text means no file at all, unlike an
        // empty text, which makes an empty file.
        platform::Prefs().DeleteAll();
        if (mirror) platform::Prefs().SetString("KitchoraData", *mirror);
        platform::Prefs().Flush();
        for (const auto& [name, text] : {std::pair("saveData.json", file), {"files/saveData.json", oldFile}}) {
            platform::Files().Remove(name);
            if (text) platform::Files().Write(name, *text);
        }
        game.Open();
    }

    // No case stores -1, so reading it shows that nothing was loaded.
    const SavedInt coins{"coins", -1};
};

TEST_F(SaveStoreTest, WritesOneCompactTextToFileAndMirrorAndOnlyWhenAsked) {
    FileBasedPrefs::SetString("name", "مینا \"1\"");
    // These three calls share the key x without overwriting each other: each type keeps its own
    // list, so GetString further down finds no x and returns its fallback.
    FileBasedPrefs::SetInt("x", -7);
    FileBasedPrefs::SetFloat("x", 0.1f);
    FileBasedPrefs::SetBool("x", true);
    EXPECT_EQ(ReadDataFile("saveData.json"), R"({"StringData":[],"IntData":[],"FloatData":[],"BoolData":[]})");

    FileBasedPrefs::ManualySave();
    FileBasedPrefs::SetInt("unsaved", 1);
    game.Open();

    const std::string expected =
        R"({"StringData":[{"Key":"name","Value":"مینا \"1\""}],"IntData":[{"Key":"x","Value":-7}],)"
        R"("FloatData":[{"Key":"x","Value":0.1}],"BoolData":[{"Key":"x","Value":true}]})";
    EXPECT_EQ(ReadDataFile("saveData.json"), expected);
    EXPECT_EQ(platform::Prefs().GetString("KitchoraData"), expected);
    EXPECT_EQ(FileBasedPrefs::GetFloat("x"), 0.1f);
    EXPECT_EQ(FileBasedPrefs::GetString("x", "none"), "none");
    EXPECT_FALSE(FileBasedPrefs::HasKey("unsaved"));

    // DeleteInt takes x from the integers alone; DeleteKey takes it from the types that still have
    // it, here float and bool.
    FileBasedPrefs::DeleteInt("x");
    EXPECT_TRUE(FileBasedPrefs::GetBool("x"));
    FileBasedPrefs::DeleteKey("x");
    EXPECT_FALSE(FileBasedPrefs::HasKey("x"));
}

TEST_F(SaveStoreTest, LoadsTheFileElseTheMirrorElseStartsOver) {
    const std::string file = SaveWithCoins(1), mirror = SaveWithCoins(2);
    // The same key twice in one list makes the whole text broken, so neither 3 nor 4 is used. An
    // unknown field or an absent list does not: the case with New still loads its 5.
    const std::string twice = R"({"IntData":[{"Key":"coins","Value":3},{"Key":"coins","Value":4}]})";
    // A readable file is used even where the mirror differs. The cut at 40 characters falls inside
    // the name coins, so that text does not parse and the mirror's 2 loads.
    const struct {
        Text file, mirror;
        int coins;
        State fileState, mirrorState;
    } cases[] = {
        {file, mirror, 1, State::ok, State::ok},
        {file, "{", 1, State::ok, State::broken},
        {file, {}, 1, State::ok, State::notExist},
        {R"({"New":1,"IntData":[{"Key":"coins","Value":5}]})", mirror, 5, State::ok, State::ok},
        {{}, mirror, 2, State::notExist, State::ok},
        {"", mirror, 2, State::nullOrEmpty, State::ok},
        {"null", mirror, 2, State::nullOrEmpty, State::ok},
        {file.substr(0, 40), mirror, 2, State::broken, State::ok},
        {twice, mirror, 2, State::broken, State::ok},
        {"[]", "null", -1, State::broken, State::nullOrEmpty},
        {{}, {}, -1, State::notExist, State::notExist},
    };
    for (const auto& found : cases) {
        SCOPED_TRACE(found.file.value_or("no file") + " | " + found.mirror.value_or("no mirror"));
        StartWith(found.file, found.mirror);
        EXPECT_EQ(coins.Get(), found.coins);
        EXPECT_EQ(FileBasedPrefs::FileState(), found.fileState);
        EXPECT_EQ(FileBasedPrefs::MirrorState(), found.mirrorState);
        // Each broken text reports one fault, while an absent or empty one is ordinary and reports
        // none: the pair [] and null gives 1 + 0.
        EXPECT_EQ(TakeFaults().size(), (found.fileState == State::broken) + (found.mirrorState == State::broken));

        FileBasedPrefs::ManualySave();
        game.Open();
        EXPECT_EQ(coins.Get(), found.coins);
        EXPECT_TRUE(FileBasedPrefs::FileState() == State::ok && FileBasedPrefs::MirrorState() == State::ok);
    }
}

TEST_F(SaveStoreTest, MovesAGoodFileFromTheOldPlaceAndLetsNoBadOneHarmTheMirror) {
    // With no file in the new place, a good one in the old place goes before the mirror, 9 before
    // 2, and is moved rather than copied.
    StartWith({}, SaveWithCoins(2), SaveWithCoins(9));
    EXPECT_EQ(coins.Get(), 9);
    EXPECT_EQ(ReadDataFile("saveData.json"), SaveWithCoins(9));
    EXPECT_FALSE(platform::Files().Exists("files/saveData.json"));

    // An empty old file must neither load nor replace the mirror, which is the one good copy here.
    StartWith({}, SaveWithCoins(2), "");
    EXPECT_EQ(coins.Get(), 2);
    EXPECT_EQ(platform::Prefs().GetString("KitchoraData"), SaveWithCoins(2));
}

TEST_F(SaveStoreTest, AfterAFailedWriteTheMirrorWinsUntilTheFileHasCaughtUp) {
    for (const WriteResult failure : {WriteResult::Failed, WriteResult::Denied}) {
        StartWith(SaveWithCoins(1), SaveWithCoins(1));
        // Just the file is refused. The mirror goes through, so after two saves the file has 1 and
        // the mirror 3, and the next start must not follow its usual preference for the file.
        dev::InterceptWrites([=](auto name, auto, auto& write) { return name == "saveData.json" ? failure : write(); });
        for (const int count : {2, 3}) {
            coins = count;
            FileBasedPrefs::ManualySave();
        }
        EXPECT_EQ(TakeFaults().size(), 2) << "each save tries the file again";

        game.Open();
        EXPECT_EQ(coins.Get(), 3);
        // This save reaches the file too, which ends the mirror's precedence: the file's 4 then
        // loads although the mirror has 3.
        FileBasedPrefs::ManualySave();
        platform::Files().Write("saveData.json", SaveWithCoins(4));
        game.Open();
        EXPECT_EQ(coins.Get(), 4);
    }
}

TEST_F(SaveStoreTest, ASaveThatWasRefusedIsTriedAgainAtTheNextSave) {
    // Outlives the loop: the next start's first flush still goes through this round's interceptor.
    bool isRefused = true;
    for (const WriteResult failure : {WriteResult::Denied, WriteResult::Full, WriteResult::Failed}) {
        StartWith(SaveWithCoins(1), SaveWithCoins(1));
        isRefused = true;
        // The flag is captured by reference so that writes can be let through later without a new
        // interceptor; failure is copied, since the interceptor outlives this turn of the loop.
        dev::InterceptWrites([&isRefused, failure](auto, auto, auto& write) { return isRefused ? failure : write(); });
        coins = 2;
        EXPECT_FALSE(FileBasedPrefs::ManualySave());
        EXPECT_EQ(FileBasedPrefs::LastSave(), failure);
        TakeFaults();

        isRefused = false;  // the player has made room, or given the right
        coins = 3;
        EXPECT_TRUE(FileBasedPrefs::ManualySave());
        EXPECT_EQ(ReadDataFile("saveData.json"), SaveWithCoins(3));
        EXPECT_EQ(platform::Prefs().GetString("KitchoraData"), SaveWithCoins(3));
    }
}

// Nothing is written over without a copy: the store starts over only once what it could not read is kept beside.
TEST_F(SaveStoreTest, ASaveThatCannotBeReadIsKeptBesideBeforeTheStoreStartsOver) {
    const std::string half = SaveWithCoins(5).substr(0, 40);
    // Too long to be read: a save is never anywhere near that.
    const std::string huge = R"({"StringData":[{"Key":"x","Value":")" + std::string(9 << 20, 'x') + R"("}]})";
    const std::string longMirror = R"({"StringData":[{"Key":"x","Value":")" + std::string(5 << 20, 'x') + R"("}]})";
    const struct {
        Text file, mirror, keptFile, keptMirror;
    } cases[] = {
        {half, {}, half, {}},                  // cut short, and the mirror gone
        {half, "{", half, "{"},                // both damaged
        {huge, longMirror, huge, longMirror},  // both too long to be read
        {"", "[", {}, "["},                    // an empty file holds nothing to keep
        {{}, {}, {}, {}},                      // a first start
    };
    for (const auto& found : cases) {
        SCOPED_TRACE(found.file.value_or("no file").substr(0, 50) + " | " +
                     found.mirror.value_or("no mirror").substr(0, 50));
        // Copies kept in an earlier case would otherwise pass for this one's.
        for (const char* name : {"saveData.json.damaged", "KitchoraData.damaged"}) platform::Files().Remove(name);
        StartWith(found.file, found.mirror);
        TakeFaults();
        EXPECT_EQ(coins.Get(), -1) << "the player starts over";
        // Compared whole, since a failure would print megabytes.
        EXPECT_TRUE(platform::Files().Read("saveData.json.damaged") == found.keptFile) << "the file";
        EXPECT_TRUE(platform::Files().Read("KitchoraData.damaged") == found.keptMirror) << "the mirror";

        coins = 6;
        FileBasedPrefs::ManualySave();
        game.Open();
        EXPECT_EQ(coins.Get(), 6);
        EXPECT_TRUE(platform::Files().Read("saveData.json.damaged") == found.keptFile) << "and it stays";
    }
}

// A file that is ahead of the preferences would otherwise pay again what they record as paid, as a granted receipt or
// pending coins: so it carries them, and whichever of the two was written last is what the next start finds.
TEST_F(SaveStoreTest, ThePreferencesGoWithTheFileWhenTheyCannotBeWrittenThemselves) {
    constexpr std::string_view preferences = "preferences.json", file = "saveData.json", both = "both";
    // The first save tries 2 coins and the second 3. With {file, preferences} the first leaves 2
    // in the mirror and the second leaves 3 in the file, so the file must win; with {preferences,
    // both} the second leaves no trace and 2 stays.
    const struct {
        std::vector<std::string_view> failing;  // at each save
        int coins;
    } cases[] = {
        {{preferences}, 2}, {{preferences, preferences}, 3}, {{preferences, file}, 3}, {{file, preferences}, 3},
        {{both}, 1},        {{preferences, both}, 2},        {{both, preferences}, 3},
    };
    for (const auto& [failing, expected] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(failing, ", ")));
        StartWith(SaveWithCoins(1), SaveWithCoins(1));
        std::string_view fails;
        dev::InterceptWrites([&](auto name, auto, auto& write) {
            return name == fails || fails == both ? WriteResult::Failed : write();
        });
        for (int count = 2; const std::string_view failingNow : failing) {
            fails = failingNow;
            coins = count;
            platform::Prefs().SetInt("coinsToo", count++);
            // A save counts as done when at least one of the two writes succeeds.
            EXPECT_EQ(FileBasedPrefs::ManualySave(), fails != both);
        }
        TakeFaults();

        // The second start follows without a save, so what the first one took from the file must
        // still be found.
        for (int start = 0; start < 2; ++start) {
            game.Open();
            EXPECT_EQ(coins.Get(), expected);
            EXPECT_EQ(platform::Prefs().GetInt("coinsToo", 1), expected);
            EXPECT_FALSE(FileBasedPrefs::HasKey("CarriedPreferences"));
        }
        FileBasedPrefs::ManualySave();
        game.Open();
        EXPECT_EQ(coins.Get(), expected);
        EXPECT_EQ(platform::Prefs().GetInt("coinsToo", 1), expected);
        EXPECT_EQ(ReadDataFile("saveData.json"), SaveWithCoins(expected))
            << "once both are written, it carries nothing";
    }
}

TEST_F(SaveStoreTest, KilledAtAnyWriteItHasTheOldOrTheNewProgressInStepWithThePreferences) {
    struct Killed {};
    for (const bool canWritePreferences : {true, false}) {
        bool wasKilled = true;
        // Kills the save at its first write, then at its second and so on, until one runs to its
        // end; that last round checks a whole save.
        for (int writesLeft = 0; wasKilled; ++writesLeft) {
            StartWith(SaveWithCoins(1), SaveWithCoins(1));
            dev::InterceptWrites([=, left = writesLeft](auto name, auto, auto& write) mutable {
                if (left-- == 0) throw Killed();
                return canWritePreferences || name != "preferences.json" ? write() : WriteResult::Failed;
            });
            coins = 2;
            platform::Prefs().SetInt("coinsToo", 2);
            try {
                FileBasedPrefs::ManualySave();
                wasKilled = false;
            } catch (Killed) {
            }
            TakeFaults();

            game.Open();
            // Without the preferences, only the file's write saves anything.
            EXPECT_EQ(coins.Get(), writesLeft < (canWritePreferences ? 1 : 2) ? 1 : 2) << "after " << writesLeft;
            EXPECT_EQ(coins.Get(), platform::Prefs().GetInt("coinsToo", 1));
        }
    }
}

}  // namespace
