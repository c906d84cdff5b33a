/*
 * Tells the tutorial when the player has tapped through a hole. Each frame looks for a tap inside
 * a live hole and, a moment later, invokes onClick; the same hole test decides which taps
 * AllowsTap claims.
 */
#include "foundation/tutorials/raycast_mask.hpp"

#include <algorithm>

#include "engine/ui/cut_out.hpp"
#include "engine/ui/input.hpp"

using engine::Input;

namespace {
const engine::Registration<RaycastMask> registration;
constexpr float clickDelay = 0.1f;
}  // namespace

void RaycastMask::Describe(engine::Schema& schema) {
    schema.Field("onClick", onClick);
    schema.Field("touchMode", touchMode);
    schema.Field("alwaysAllowInput", alwaysAllowInput);
}

void RaycastMask::OnFrame() {
    const bool tapped = touchMode ? Input::WasPointerPressed() : Input::WasPointerReleased();
    // While the overlay holds its taps, a hole lets none through, and so takes none.
    const bool isHeldPress = Input::PressTime() < Input::TapsHeldUntil(Owner());
    if (tapped && !isHeldPress && IsInHole(Input::PointerPosition())) StartRoutine(AnnounceClick());
}

void RaycastMask::AddHole(engine::Hole& hole) {
    holes.emplace_back(hole);
}

bool RaycastMask::IsInHole(engine::Vec2 worldPoint) const {
    // Holes that are not live stay in the list and are passed over, so they need not be removed.
    return std::ranges::any_of(holes, [&](const auto& hole) { return hole->IsLive() && hole->Contains(worldPoint); });
}

engine::Routine RaycastMask::AnnounceClick() {
    // Real seconds, so that the announcement comes even while game time stands still.
    co_await engine::RealSeconds(clickDelay);
    onClick.Invoke();
}
