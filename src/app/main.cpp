/*
 * Turns the command line into a running desktop game. The parsed options fill one struct, from
 * which Play sets up the application, the platform's services, the window and the first scene, in
 * that order, before the window's loop takes over. The services come before the scene because
 * StartGame needs them in place.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/start_up.hpp"
#include "engine/core/application.hpp"
#include "platform/desktop/desktop_services.hpp"
#include "platform/desktop/heap.hpp"
#include "platform/desktop_window.hpp"

namespace {

struct Arguments {
    std::string dataFolder, settingsFile, link, scene{bootScene};
    std::pair<int, int> size{1280, 720};
};

void Play(const Arguments& arguments) {
    platform::DesktopOptions desktop{.dataFolder = arguments.dataFolder, .openingLink = arguments.link};
    if (!arguments.settingsFile.empty()) desktop.settings = platform::Settings::Load(arguments.settingsFile);

    engine::Application application({.seed = std::random_device()()});
    // On false no window opens; Play just returns, and the process still ends with 0.
    if (!platform::InstallDesktopServices(application, std::move(desktop))) return;

    platform::DesktopWindow window("Kitchora", {arguments.size.first, arguments.size.second});
    application.Resize(window.PixelSize());
    StartGame(application, arguments.scene);
    window.Run(application);
}

}  // namespace

int main(int argc, char** argv) {
    platform::PrepareHeap();
    Arguments arguments;
    try {
        CLI::App options("Kitchora, a restaurant time-management game");
        options.add_option("link", arguments.link, "A link to open; a game that is already running is handed it");
        options.add_option("--data-dir", arguments.dataFolder, "Where progress is kept");
        options.add_option("--settings", arguments.settingsFile, "Hosts, keys and outside links; offline without");
        // Given 1280x720, the delimiter yields 1280 and 720, and each number must lie within 1 and
        // 16384.
        options.add_option("--size", arguments.size, "The window, as 1280x720")
            ->delimiter('x')
            ->check(CLI::Range(1, 16384));
        options.add_option("--scene", arguments.scene, "The scene to start in, for trying content out");
        try {
            // A request for help arrives as an exception too and ends with the code that exit
            // returns; a wrong option passes on to the outer handler and ends with 1.
            options.parse(argc, argv);
        } catch (const CLI::Success& help) {
            return options.exit(help);
        }
        Play(arguments);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kitchora: {}\n", error.what());
        return 1;
    }
}
