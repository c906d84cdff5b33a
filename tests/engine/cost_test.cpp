/*
 * Spends measured amounts of processor time inside nested scopes and checks what Cost books to
 * each. A scope lasts as long as its variable, and its share leaves out the time of scopes opened
 * within it.
 */
#include "engine/core/cost.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace engine {
namespace {

double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Works for that much of this thread's time, however busy the machine is.
void Work(double milliseconds) {
    const double end = ProcessorMilliseconds() + milliseconds;
    while (ProcessorMilliseconds() < end) {
    }
}

TEST(Cost, GivesEachScopeItsOwnShareAndForgetsThemOnARestart) {
    Cost::Restart();
    for (int round = 0; round < 2; ++round) {
        const Cost copying("copying");
        Work(1);
        {
            const Cost shaping("shaping");
            Work(3);
        }
        // copying is still open, so this has the same path as the block above: 2 * (3 + 0.5) gives
        // the 7 below.
        const Cost again("shaping");
        Work(0.5);
    }
    const std::vector<Cost::Share> shares = Cost::Shares();
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].path, "copying / shaping");
    EXPECT_NEAR(shares[0].milliseconds, 7, 0.5);
    EXPECT_EQ(shares[1].path, "copying");
    EXPECT_NEAR(shares[1].milliseconds, 2, 0.5);

    Cost::Restart();
    EXPECT_TRUE(Cost::Shares().empty());
}

}  // namespace
}  // namespace engine
