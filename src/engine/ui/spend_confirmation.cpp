/*
 * Each activation of the component makes the input refuse a second click on its owning object.
 */
#include "engine/ui/spend_confirmation.hpp"

#include "engine/core/object.hpp"
#include "engine/data/registry.hpp"
#include "engine/ui/input.hpp"

namespace engine {
namespace {
const Registration<SpendConfirmation> registration;
}

void SpendConfirmation::OnActivate() {
    Input::RefuseSecondClick(Owner());
}

}  // namespace engine
