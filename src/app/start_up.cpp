#include "app/start_up.hpp"

#include "belko_assets/logging/log_manager.hpp"
#include "belko_assets/runtime/target_frame_rate_setter.hpp"
#include "engine/core/application.hpp"
#include "foundation/audio/audio_manager.hpp"

void StartGame(engine::Application& application, std::string_view firstScene) {
    engine::Application::Hooks hooks;
    hooks.beforeFirstScene = {
        &BelkoAssets::Utilities::LogManager::OnBeforeSceneLoad,
        &AudioManager::OnBeforeSceneLoad,
    };
    hooks.afterFirstScene = {
        &TargetFrameRateSetter::SetFrameRate,
    };
    application.Start(firstScene, hooks);
}
