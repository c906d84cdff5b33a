#include "events/framework/worlds_pace.hpp"

#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/kitchen_content/level.hpp"

namespace {

/// Customers come one at a time, no closer than the shortest gap, until the time or their count is up.
int MostCustomers(const SubLevel& stage) {
    if (stage.HasCustomerLimit()) return std::max(stage.CustomerLimit(), 0);
    const float gap = stage.TimeBetweenCustomers().x;
    if (gap <= 0) return std::numeric_limits<int>::max();
    return engine::ClampToInt(std::int64_t(float(std::max(stage.TimeLimit(), 0)) / gap) + 1);
}

}  // namespace

WorldsPace WorldsPace::Of(const std::vector<engine::AssetReference<LevelList>>& worlds) {
    WorldsPace pace;
    for (const auto& world : worlds) {
        // Held only as long as it is read: a world that is not on show need not stay loaded.
        const auto levels = world.Hold();
        for (const auto& level : levels.Result().Levels())
            for (int index = 0; index < Level::subLevelCount; ++index)
                if (const SubLevel* stage = level->GetSubLevel(index)) {
                    pace.shortestWin = std::min(pace.shortestWin, stage->ShortestWin());
                    const std::int64_t dishes = std::int64_t(MostCustomers(*stage)) * Order::maxDishes;
                    pace.mostDishes = std::max(pace.mostDishes, engine::ClampToInt(dishes));
                }
    }
    return pace;
}
