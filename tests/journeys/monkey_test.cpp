/*
 * Lets a random player loose on the whole game from several starting levels and expects its list
 * of faults to stay empty. A second test gives the same player a screen it cannot leave, to show
 * that an empty list means something.
 */
#include "dev/monkey/monkey.hpp"

#include "engine/data/content.hpp"
#include "support/game_test.hpp"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Key;

class RandomPlay : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlay, FindsNoFault) {
    // Level 1 skips the setup, so that run begins as a new player's does.
    if (GetParam() > 1) game.SetUpPlayer({.level = GetParam(), .hasOffersAhead = true});
    game.Boot();
    dev::Monkey monkey(game, 7);
    monkey.Run(3000);
    EXPECT_THAT(monkey.faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(FromLevel, RandomPlay, testing::Values(1, 15, 66, 400));

using TheMonkey = GameTest;

TEST_F(TheMonkey, NoticesAScreenWithNoWayOn) {
    game.options.firstScene = "trap";
    // The one button has no action given, and the scene is added before the start because it is
    // the first to load.
    game.options.beforeStart = [] { engine::Content::AddFile("scenes/trap", "- {name: Close, size: 200, Button: }"); };
    game.Boot();
    dev::Monkey monkey(game, 7);
    monkey.Run(1000);
    EXPECT_THAT(monkey.faults, Contains(Key(HasSubstr("dead end in trap"))));
}

}  // namespace
