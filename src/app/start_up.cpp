#include "app/start_up.hpp"

#include "engine/core/application.hpp"

void StartGame(engine::Application& application, std::string_view firstScene) {
    engine::Application::Hooks hooks;
    hooks.beforeFirstScene = {};
    hooks.afterFirstScene = {};
    application.Start(firstScene, hooks);
}
