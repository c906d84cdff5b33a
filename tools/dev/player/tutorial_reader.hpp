#pragma once

#include <optional>

#include "engine/core/object.hpp"

class TutorialProvider;

namespace dev {

/// The pixel that the overlay asks the player to tap: its background once the message has been typed, or else the hole
/// that the hand points at. Nothing while it asks for no tap.
std::optional<engine::Vec2> FindTutorialTap(TutorialProvider& tutorial);

}  // namespace dev
