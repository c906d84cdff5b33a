/*
 * Loads the templates, assets and scenes through a ContentJudge, runs the content rules over them,
 * and prints the errors and then one JSON object. Problems gather in the judge, the rules' report
 * and the game's faults, and are merged into the report before it is printed.
 */
#include "dev/content_check.hpp"

#include "dev/command.hpp"
#include "engine/data/content.hpp"
#include "engine/data/content_judge.hpp"
#include "engine/text/localization.hpp"

namespace dev {
namespace {

class Check : public Command {
    std::vector<Option> Options() override {
        return {{"--unused", &listsUnused, "Also lists the types that no scene, template or asset uses"}};
    }

    bool Run(const CommonOptions& common) override {
        GameDriver game(common.game);
        game.Open();
        // Set before the first Load, so that what is seen during loading is noted too. --unused
        // lists the registered types missing from `used`, which does not change the result.
        judge.seen = [this](const engine::Entity& entity) { used.insert(engine::Registry::Find(typeid(entity))); };
        judge.Try([&] {
            judge.problems.insert(engine::Localization::Problems().begin(), engine::Localization::Problems().end());
        });
        for (auto folder : {"templates", "assets", "scenes"})
            for (auto& file : engine::Content::List(folder)) judge.Load(file);
        // Rules may take it that what they look at has loaded whole.
        if (judge.problems.empty()) {
            for (engine::Entity* entity : engine::Assets::Loaded()) judge.Inspect(*entity);
            for (auto rule : ContentRule::All()) judge.Try([&] { rule(report); });
        }
        // Merged only now, since the inspection and the rules run through the judge as well and
        // may add to its problems.
        report.errors.insert(judge.problems.begin(), judge.problems.end());
        report.errors.insert(game.faults.begin(), game.faults.end());

        for (const engine::TypeInfo* type : engine::Registry::All())
            if (listsUnused && !used.contains(type)) fmt::print("unused: {}\n", type->name);
        for (auto& error : report.errors) fmt::print("{}\n", error);
        fmt::print("{{\"errors\":{}", report.errors.size());
        for (auto& [name, count] : report.counts) fmt::print(",\"{}\":{}", name, count);
        fmt::print("}}\n");
        return report.errors.empty();
    }

    engine::ContentJudge judge;
    // These start at zero so that the JSON object names them even when the rules have not run.
    CheckReport report{.counts = {{"kitchens", 0}, {"subLevels", 0}}};
    std::set<const engine::TypeInfo*> used;
    bool listsUnused = false;
};

const CommandRegistration<Check> registration("check", "Loads all content and reports what is broken");

}  // namespace
}  // namespace dev
