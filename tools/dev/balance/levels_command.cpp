/*
 * Calibrates one kitchen from the command line and stores the resulting plan as YAML among the
 * levels. Calibrate does the work and is handed ShowProgress, which prints to stderr, so that
 * stdout carries nothing from here but the closing line of JSON.
 */
#include <fstream>

#include "dev/balance/calibration.hpp"
#include "dev/command.hpp"
#include "engine/data/content.hpp"

namespace dev {
namespace {

class Levels : public Command {
    std::vector<Option> Options() override {
        return {{"kitchen", &kitchenId, "The name of its file in content/kitchens", true},
                {"--keep", &keepsLevels, "Keeps the levels as they have been edited, and sets only goals and prices"}};
    }

    bool Run(const CommonOptions& common) override {
        CalibrationOptions options{common.game, keepsLevels, &ShowProgress};
        // Set on the copy alone: the calibration plays in steps of a thirtieth of a second, while
        // common.game stays as it was given.
        options.game.secondsPerFrame = 1.0f / 30;
        const KitchenPlan plan = Calibrate(kitchenId, options);

        // Extra content, when given, takes the place of the content folder. If it is an absolute
        // path, it replaces the share folder too.
        const auto root = WithContent(common.game, [&] {
            return engine::Content::ShareFolder() /
                   (common.game.extraContent.empty() ? "content" : common.game.extraContent);
        });
        const auto file = root / "assets/levels" / (kitchenId + ".yaml");
        std::filesystem::create_directories(file.parent_path());
        // Flushing inside the test makes a full disk fail here, where it would otherwise go
        // unnoticed as the stream closes.
        if (!(std::ofstream(file) << plan.ToYaml() << std::flush))
            throw std::runtime_error("cannot write " + file.string());
        fmt::print("{{\"kitchen\":\"{}\",\"subLevels\":{}}}\n", kitchenId, plan.levels.size() * Level::subLevelCount);
        return true;
    }

    static void ShowProgress(const KitchenPlan& plan, int level) {
        // For level 0 both stages are the same, so no purchases show. An item that goes from 1
        // step to 3 is named twice.
        const auto before = plan.UpgradesAt({std::max(level - 1, 0), 0}), now = plan.UpgradesAt({level, 0});
        std::string purchases;
        for (std::size_t item = 0; item < now.size(); ++item)
            for (int step = before[item]; step < now[item]; ++step) purchases += " +" + plan.items[item].name;
        fmt::print(stderr, "level {}: earns {}{}\n", plan.firstLevel + level,
                   fmt::join(plan.levels[level].earnings, "/"), purchases);
    }

    std::string kitchenId;
    bool keepsLevels = false;
};

const CommandRegistration<Levels> registration("levels", "Drafts and calibrates a kitchen's levels and upgrade prices");

}  // namespace
}  // namespace dev
