#include "dev/player/splash_player.hpp"

#include "engine/core/screen.hpp"
#include "events/water_park/water_splash_actors.hpp"
#include "events/water_park/water_splash_game_screen.hpp"

namespace dev {

std::optional<engine::Vec2> FindSplashAim() {
    auto* game = engine::FindFirst<WaterSplashGameScreen>();
    if (!game || !game->IsRunning()) return std::nullopt;
    // One shot at a time, so that none is spent on a bather who is about to be hit.
    if (game->Owner().GetInChildren<WaterSplashProjectile>()) return std::nullopt;

    constexpr float reach = 800, lead = 0.12f;  // how far ahead to aim, for each unit of distance
    const engine::Vec2 gun = game->Owner().Search("Cannon")->WorldPosition();
    std::optional<engine::Vec2> target;
    for (const auto* bather : game->Owner().GetAllInChildren<WaterSplashCustomer>()) {
        const engine::Vec2 position = bather->Owner().WorldPosition();
        if (!bather->IsShot() && std::abs(position.x) < reach && (!target || position.x > target->x)) target = position;
    }
    if (!target) return std::nullopt;
    return engine::Screen::ToPixels(*target + engine::Vec2(lead * glm::distance(*target, gun), 0));
}

}  // namespace dev
