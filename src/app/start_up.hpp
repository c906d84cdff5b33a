#pragma once

#include <string_view>

namespace engine {
class Application;
}

inline constexpr std::string_view bootScene = "boot";

/// Runs the load-time hooks around the loading of the first scene. The platform's services must be installed.
void StartGame(engine::Application& application, std::string_view firstScene = bootScene);
