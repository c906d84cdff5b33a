#include "dev/driver/water_park_driver.hpp"

#include "dev/driver/map_driver.hpp"
#include "events/water_park/water_park_data.hpp"

namespace dev {

WaterPark::Data& WaterParkData() {
    return engine::Assets::Load<WaterPark::Data>("water_park/data");
}

void BootWithWaterPark(GameDriver& game, int levelsWon) {
    const auto playedSoFar = [&game, levelsWon] {
        WaterPark::Data& park = WaterParkData();
        park.Start();
        // No level of the park is won in less than half a minute, and more wins would not be believed.
        for (int level = 0; level < levelsWon; ++level) {
            game.ShiftClock(engine::TimeSpan::FromSeconds(30));
            park.RecordWin();
        }
        park.SetLastAppliedRewardGroupIndex(park.GetCurrentLevelGroupIndex() - 1);
        park.HasRunOnboardingTutorial = levelsWon > 0;
        park.HasRunLeaderboardTutorial = levelsWon > 0;
    };
    BootOnMap(game, {.level = 67, .also = playedSoFar}, {"water_park"});
}

void EnterWaterPark(GameDriver& game) {
    if (!game.IsActive("WaterParkEntry/Content")) game.Tap("WaterParkButton");
    game.Tap("WaterParkEntry/Enter");
    game.WaitForScene();
}

}  // namespace dev
