/*
 * Checks the number texts, the shuffle and the search for a free random spot.
 */
#include <set>

#include "belko_assets/math/bounds.hpp"
#include "belko_assets/math/generic_tools.hpp"
#include "belko_assets/math/math_utilities.hpp"
#include "support/game_test.hpp"

namespace {

using namespace BelkoAssets::Utilities;
using Chance = SceneTest;

TEST(NumberTexts, AreCutAndSuffixed) {
    // Digits are cut and not rounded: 1050 loses its 0.05, and 999'999 stays below "1M".
    for (auto [number, text] : {std::pair{999, "999"}, {1050, "1K"}, {999'999, "999.9K"}, {1'234'567, "1.2M"}})
        EXPECT_EQ(MathUtilities::GetAbbreviatedString(number), text);
    // 13 and 111 take "th" although they end in 3 and 1.
    for (auto [number, text] : {std::pair{2, "2nd"}, {4, "4th"}, {13, "13th"}, {21, "21st"}, {111, "111th"}})
        EXPECT_EQ(MathUtilities::NumberToOrdinal(number), text);
}

TEST_F(Chance, ShufflingReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // With a fair shuffle, the chance that 200 rounds miss one of the six orders is far below one
    // in a billion.
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        GenericTools::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Chance, ARandomSpotAvoidsObstaclesOrSaysThatItCannot) {
    LoadScene(R"(
- {name: Min, at: [-100, -50]}
- {name: Max, at: [100, 50]}
- {name: LeftHalf, at: [-100, 0], Collider: {size: [200, 200], layer: walkers}}
- {name: Box, Bounds: {minPos: Min, maxPos: Max, obstacleLayerMask: walkers}})");
    const auto& box = Named<Bounds>("Box");
    for (int i = 0; i < 20; ++i) {
        const auto [position, isFree] = box.GetRandomPos(10, 5);
        // The collider reaches from x = -200 to 0, so a spot with 10 units of clearance has an x
        // of at least 10.
        EXPECT_TRUE(isFree && position.x >= 10 && box.IsWithinBounds(position, 5));
    }
    // A clearance of 150 would need x = 150, but the box ends at 100.
    EXPECT_FALSE(box.GetRandomPos(150, 0).isFree);
}

}  // namespace
