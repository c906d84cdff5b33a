/*
 * Keeps a number on screen in step with a currency, by jumping to the new count or by running up
 * to it. While active it listens for count changes; each change stops the running routine and
 * picks one of the two ways. The number on show is stored separately from the real count, so an
 * interrupted run can go on from where it was.
 */
#include "gamedata/economy/top_bar_element.hpp"

#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "foundation/audio/audio_event.hpp"
#include "foundation/widgets/accumulable_added_effect_manager.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/loading/loading_manager.hpp"

namespace {

const engine::Registration<TopBarElement> registration;

constexpr float countUpDelay = 0.5f;  // gains that come close together are counted as one
constexpr float countUpTime = 1.2f;

}  // namespace

void TopBarElement::Describe(engine::Schema& schema) {
    schema.Required("currency", currency);
    schema.Required("countText", countText);
    schema.Required("animator", animator);
    schema.Field("animationCurve", animationCurve);
    schema.Field("addCurrencyAudio", addCurrencyAudio);
    schema.Required("accumulableAddedEffectManager", accumulableAddedEffectManager);
    schema.Action("SetCountText", &TopBarElement::SetCountText);
}

void TopBarElement::OnActivate() {
    // Changes made while this was inactive went unheard, so the number first catches up without an
    // animation.
    SetCountText();
    currency->OnCountChanged.Add(this, &TopBarElement::OnCurrencyCountChanged);
}

void TopBarElement::OnDeactivate() {
    currency->OnCountChanged.Remove(this, &TopBarElement::OnCurrencyCountChanged);
}

void TopBarElement::SetCountText() {
    previousCount = displayCount = currency->Count();
    countText->SetNumber(previousCount);
}

void TopBarElement::OnCurrencyCountChanged() {
    // Has to come before the new start is read, or the old routine would go on writing the number.
    // If a run from 100 to 200 has reached 150 when the count becomes 230, the next one goes from
    // 150 to 230.
    setCountTextRoutine.Stop();
    // A gain that arrives while another is being counted up counts on from where the number stands.
    previousCount = displayCount;
    if (currency->Count() <= previousCount || LoadingManager::CurrentScene() == GameScene::Kitchen)
        SetCountText();
    else
        setCountTextRoutine = StartRoutine(CountUp());
}

engine::Routine TopBarElement::CountUp() {
    // A further change during this wait stops the routine and begins the wait again.
    co_await engine::Seconds(countUpDelay);
    animator->Play("TopBarElement");
    if (addCurrencyAudio) addCurrencyAudio->Play();

    for (float elapsed = 0; elapsed <= countUpTime; elapsed += engine::Time::Delta()) {
        const float progress = elapsed / countUpTime;
        // The target is read afresh in each frame, while the start stays fixed for the whole run.
        displayCount =
            int(engine::Lerp(float(previousCount), float(currency->Count()), animationCurve.Evaluate(progress)));
        countText->SetNumber(displayCount);
        if (progress < 0.5f) accumulableAddedEffectManager->RunEffect();
        co_await engine::NextFrame();
    }
    // Frames seldom land exactly on the end of the curve, and the floats above can't hold every
    // large int. This sets the exact count and makes it the next starting point.
    SetCountText();
}
