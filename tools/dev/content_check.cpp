#include "dev/content_check.hpp"

#include <sstream>

#include "dev/command.hpp"
#include "engine/data/content.hpp"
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
        LoadEverything();
        // Rules may take it that what they look at has loaded whole.
        if (report.errors.empty()) {
            for (engine::Entity* entity : engine::Assets::Loaded()) Inspect(*entity);
            for (auto rule : ContentRule::All()) Try([&] { rule(report); });
        }
        report.errors.insert(game.faults.begin(), game.faults.end());

        for (const engine::TypeInfo* type : engine::Registry::All())
            if (listsUnused && !used.contains(type)) fmt::print("unused: {}\n", type->name);
        for (auto& error : report.errors) fmt::print("{}\n", error);
        fmt::print("{{\"errors\":{}", report.errors.size());
        for (auto& [name, count] : report.counts) fmt::print(",\"{}\":{}", name, count);
        fmt::print("}}\n");
        return report.errors.empty();
    }

    void LoadEverything() {
        Try([&] {
            report.errors.insert(engine::Localization::Problems().begin(), engine::Localization::Problems().end());
        });
        for (auto& file : engine::Content::List("templates")) Try([&] { engine::Content::Find(file); });
        Try([&] {
            for (auto& address : engine::Assets::Addresses()) Try([&] { engine::Assets::LoadAny(address); });
        });
        for (auto& file : engine::Content::List("scenes"))
            Try([&] { Inspect(*engine::Scenes::Prepare(file.substr(file.find('/') + 1))); });
    }

    void Inspect(engine::Entity& entity) {
        used.insert(engine::Registry::Find(typeid(entity)));
        std::vector<std::string> problems;
        Try([&] { entity.Check(problems); });
        for (auto& problem : problems) report.errors.insert(entity.Origin().ToString() + ": " + problem);
        if (auto* object = dynamic_cast<engine::Object*>(&entity)) {
            for (auto& component : object->Components()) Inspect(*component);
            for (auto& child : object->Children()) Inspect(*child);
        }
    }

    void Try(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            std::istringstream lines(error.what());
            for (std::string line; std::getline(lines, line);) report.errors.insert(line);
        }
    }

    CheckReport report{.counts = {{"kitchens", 0}, {"subLevels", 0}}};
    std::set<const engine::TypeInfo*> used;
    bool listsUnused = false;
};

const CommandRegistration<Check> registration("check", "Loads all content and reports what is broken");

}  // namespace
}  // namespace dev
