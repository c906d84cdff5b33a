/*
 * Turns the command line into one run of a registered command. The common options and a subcommand
 * for each command are declared first, then parsing fills the bound variables, and only then does
 * Resolve convert them into what the command receives. The process exits with 0 when the command
 * succeeds, 1 when it reports failure, and 2 when anything throws, bad arguments included.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "dev/command.hpp"

namespace {

struct CommonArguments {
    // The thread count may be unknown and given as 0; there must be at least one job.
    dev::CommonOptions options{.jobs = int(std::max(1u, std::thread::hardware_concurrency()))};
    std::string settingsFile, now;
    std::optional<double> uptime;
    std::pair<int, int> size{options.game.size.x, options.game.size.y};

    // The parser keeps references to these fields and writes to them later, so this object must
    // stay in place until parsing is over.
    void Declare(CLI::App& app) {
        app.add_option("--data-dir", options.game.dataFolder, "Where progress is kept; by default a temporary folder");
        app.add_option("--settings", settingsFile, "Hosts, keys and outside links");
        app.add_option("--seed", options.game.seed, "The seed of all chance");
        app.add_option("--now", now, "The wall clock at the start, as 2026-12-26T10:00:00");
        app.add_option("--uptime", uptime,
                       "The device's time since it started, in seconds, at the start: a later run with more is on the "
                       "same device start; without it, the device starts afresh")
            ->check(CLI::NonNegativeNumber);
        app.add_option("--size", size, "The window, as 1280x720")->delimiter('x')->check(CLI::Range(1, 16384));
        app.add_option("--language", options.game.language)->check(CLI::IsMember({"Persian", "English", "Arabic"}));
        app.add_option("--scene", options.game.firstScene, "The scene to start in, in place of the boot scene");
        app.add_option("--content", options.game.extraContent, "A folder to lay over the content");
        app.add_option("--jobs", options.jobs, "How many games to run at once")->check(CLI::Range(1, 256));
    }

    dev::CommonOptions Resolve() {
        options.game.size = {size.first, size.second};
        if (auto& folder = options.game.extraContent; !folder.empty()) folder = std::filesystem::absolute(folder);
        if (!settingsFile.empty()) options.game.settings = platform::Settings::Load(settingsFile);
        if (uptime) options.game.uptime = engine::TimeSpan::FromSeconds(*uptime);
        // Without `--now` the work ends here, so anything that must be resolved in every case
        // belongs above this line.
        if (now.empty()) return options;
        const auto moment = engine::DateTime::ParseIso(now);
        if (!moment) throw std::runtime_error("--now: expected a moment such as 2026-12-26T10:00:00");
        options.game.now = *moment;
        return options;
    }
};

void Declare(CLI::App& app, const dev::Option& option) {
    const auto add = [&]<class T>(T* value) {
        // A flag takes no value on the command line; the other types do.
        if constexpr (std::same_as<T, bool>)
            return app.add_flag(option.name, *value, option.help);
        else
            return app.add_option(option.name, *value, option.help);
    };
    std::visit(add, option.value)->required(option.isRequired);
}

int Run(int argc, char** argv) {
    CLI::App app("Kitchora's workbench");
    // Exactly one subcommand must be named. Fallthrough lets the common options follow it, as in
    // `monkey --seed 7`; subcommands inherit this when they are added, so it has to be set before
    // the loop below.
    app.require_subcommand(1)->fallthrough();
    CommonArguments common;
    common.Declare(app);
    for (auto& [name, help, command] : dev::Commands()) {
        CLI::App& subcommand = *app.add_subcommand(name, help);
        for (auto& option : command->Options()) Declare(subcommand, option);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too, and prints its text here with exit code
        // 0. Real parse errors pass on to main.
        return app.exit(help);
    }
    const auto chosen =
        std::ranges::find(dev::Commands(), app.get_subcommands().front()->get_name(), &dev::CommandInfo::name);
    return chosen->command->Run(common.Resolve()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kitchora-dev: {}\n", error.what());
        return 2;
    }
}
