#pragma once

#include "dev/driver/game_driver.hpp"

namespace dev {

/// The pixel at which to shoot now in the splashing game, if any: a little ahead of the bather who would get away
/// first.
std::optional<engine::Vec2> FindSplashAim();

}  // namespace dev
