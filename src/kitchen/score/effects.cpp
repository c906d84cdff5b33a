/*
 * Plays three visual effects of the kitchen. The combo and double coin effects follow one pattern:
 * Show fills in the texts and then activates the object, and an action deactivates it again. The
 * pudding effect instead waits for an event and sets an animator trigger, with its particles
 * started and stopped through actions of their own.
 */
#include "kitchen/score/effects.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "kitchen/score/score_manager.hpp"

namespace {
const engine::Registration<ComboEffect, PuddingEffect, DoubleCoinEffect> registration;
}

void ComboEffect::Look::Describe(engine::Schema& schema) {
    schema.Required("cheer", cheer);
    schema.Required("color", color);
}

void ComboEffect::Describe(engine::Schema& schema) {
    PooledComponent::Describe(schema);
    schema.Required("comboCountText", comboCountText);
    schema.Required("cheerText", cheerText);
    schema.Required("coinText", coinText);
    schema.Required("burst", burst);
    schema.Required("looks", looks);
    schema.Action("Hide", &ComboEffect::Hide);
}

void ComboEffect::Show(int comboCount, int coinCount) {
    // Combo 3 takes look 0 and combo 5 look 2. A combo below the first paid one, or past the end
    // of the list, makes at() throw.
    const Look& look = looks.at(comboCount - ScoreManager::firstPaidCombo);
    comboCountText->SetNumber(comboCount);
    cheerText->SetTerm(look.cheer);
    burst->SetColor(look.color);
    coinText->SetText(fmt::format("+{}", coinCount));
    Owner().SetActive(true);
}

void PuddingEffect::Describe(engine::Schema& schema) {
    schema.Required("puddingConsumedEvent", PuddingConsumedEvent);
    schema.Required("myParticleSystem", myParticleSystem);
    schema.Action("PlayParticleSystem", &PuddingEffect::PlayParticleSystem);
    schema.Action("StopParticleSystem", &PuddingEffect::StopParticleSystem);
}

void PuddingEffect::OnCreate() {
    PuddingConsumedEvent->Register(this, &PuddingEffect::Animate);
}

void PuddingEffect::Animate() {
    Owner().Require<engine::Animator>().SetTrigger("Animate");
}

void PuddingEffect::PlayParticleSystem() {
    myParticleSystem->Play();
}

void PuddingEffect::StopParticleSystem() {
    myParticleSystem->Stop();
}

void DoubleCoinEffect::Describe(engine::Schema& schema) {
    schema.Required("coinCountText", coinCountText);
    schema.Action("OnAnimationFinished", &DoubleCoinEffect::OnAnimationFinished);
}

void DoubleCoinEffect::Show(int coinCount, std::function<void()> onFinished) {
    coinCountText->SetNumber(coinCount);
    // A second Show before the animation has ended replaces the callback, and the earlier one is
    // then never run.
    onAnimationFinished = std::move(onFinished);
    Owner().SetActive(true);
}

void DoubleCoinEffect::OnAnimationFinished() {
    // The callback is taken out before it runs, so a repeated call for the same showing finds
    // nothing left to run. An empty one is skipped, as calling it would throw.
    if (const auto onFinished = std::exchange(onAnimationFinished, nullptr)) onFinished();
    Owner().SetActive(false);
}
