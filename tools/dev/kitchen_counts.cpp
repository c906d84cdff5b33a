/*
 * Adds the kitchens and their sublevels to the content check's report, taking each level as
 * `Level::subLevelCount` sublevels.
 */
#include "dev/content_check.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"

namespace dev {
namespace {

const ContentRule kitchenCounts([](CheckReport& report) {
    for (const KitchenInfo* kitchen : KitchenInfo::All()) {
        report.counts["kitchens"] += 1;
        report.counts["subLevels"] += int(kitchen->LevelList().Levels().size()) * Level::subLevelCount;
    }
});

}  // namespace
}  // namespace dev
