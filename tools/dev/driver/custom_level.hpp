#pragma once

#include <string_view>

#include "dev/driver/game_driver.hpp"

namespace dev {

/// Takes a booted game into the burger grill's last level, with these rules in place of the level's own (see
/// `SubLevel::Rules`). Returns once the intro is over and play has begun.
void PlayCustomLevel(GameDriver& game, std::string_view rules);

}  // namespace dev
