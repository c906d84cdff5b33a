/*
 * Seeds three combo counters near the top of the int range, loads a scene with the tutorial
 * invoker, and checks that its lesson event is not raised.
 */
#include <climits>

#include "belko_assets/events/game_event.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "support/game_test.hpp"

namespace {

using ComboLesson = SceneTest;

TEST_F(ComboLesson, IsLeftOutForAPlayerWhoseCombosReachTheEndOfTheirCounts) {
    // Together they pass what an int holds.
    FileBasedPrefs::SetInt("AchivementCount3", INT_MAX);
    FileBasedPrefs::SetInt("AchivementCount4", INT_MAX);
    // A 32-bit sum that wrapped would come to -2 + 2 = 0, below the minComboCount of 5, as for a
    // beginner.
    FileBasedPrefs::SetInt("AchivementCount5", 2);
    int lessons = 0;
    engine::Assets::Load<GameEvent>("kitchen_tutorials/run_combo").Register(this, [&] { ++lessons; });
    LoadScene(R"(
        - name: Lesson
          ComboTutorialInvoker:
            combo3Achievement: achievements/combo_3
            combo4Achievement: achievements/combo_4
            combo5Achievement: achievements/combo_5
            minComboCount: 5
            minCombo4Count: 1
            runComboTutorialEvent: kitchen_tutorials/run_combo
    )");
    game.Step();
    EXPECT_EQ(lessons, 0);
}

}  // namespace
