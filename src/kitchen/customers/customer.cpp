/*
 * Runs a customer's visit as a chain of routines: InitializeAndRun stores the new properties,
 * dresses the customer, takes the orders and starts Visit, which walks in, waits and leaves. Wait
 * reads the patience timer once a frame and passes the ratio on to the popup, the mood and the
 * like. Boosters change the same timer and like from outside, and the next frame of Wait shows the
 * result. The place on screen comes from the properties, so InitializeAndRun has to come before
 * whatever uses Position. The customers share one Voices slot, which keeps them from talking over
 * each other.
 */
#include "kitchen/customers/customer.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particle_system.hpp"
#include "foundation/audio/audio_event.hpp"
#include "foundation/pool/pooled_component.hpp"
#include "foundation/region/language_info.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/remote/kitchen_records.hpp"
#include "kitchen/customers/customer_position.hpp"
#include "kitchen/flights/flying_score.hpp"
#include "kitchen/level/level_manager.hpp"

namespace {

const engine::Registration<Customer> registration;

using AudioType = CustomerData::AudioType;

/// Seconds of patience beyond a full bar.
constexpr float puddingBonus = 10, cupcakeBonus = 1;

/// The customers speak one at a time, and never say the same thing twice in a row.
struct Voices {
    double nextAudioTime = 0;
    engine::Ref<SimpleAudioEvent> lastPlayedAudio;
};

/// The art looks to the left.
engine::Vec2 Facing(bool toTheRight) {
    return {toTheRight ? -1 : 1, 1};
}

}  // namespace

void Customer::Describe(engine::Schema& schema) {
    schema.Required("customerDatabase", customerDatabase);
    schema.Required("audioRemote", audioRemote);
    schema.Required("tipRemote", tipRemote);
    schema.Required("person", person);
    schema.Field("moveSpeed", moveSpeed);
    schema.Field("timeToAdd", timeToAdd);
    schema.Field("audioInterval", audioInterval);
    schema.Required("puddingedParticleSystem", puddingedParticleSystem);
    schema.Field("onCupcake", onCupcake);
    schema.Required("flyingScoreTemplate_coinAndDish", flyingScoreTemplate_coinAndDish);
    schema.Required("flyingScoreTemplate_like", flyingScoreTemplate_like);
    schema.Required("levelFinishedEvent", LevelFinishedEvent);
    schema.Required("secondChanceBooster", secondChanceBooster);
    schema.Required("orderShowAudio", orderShowAudio);
    schema.Required("orderReceiveAudio", orderReceiveAudio);
}

void Customer::OnCreate() {
    LevelFinishedEvent->Register(this, &Customer::OnLevelFinished);
}

void Customer::OnFirstFrame() {
    secondChanceBooster->BoosterToggledEvent.Add(this, &Customer::OnSecondChanceToggled);
}

engine::Animator& Customer::MyAnimator() {
    if (!myAnimator) myAnimator = Owner().Require<engine::Animator>();
    return *myAnimator;
}

void Customer::InitializeAndRun(Properties newProperties) {
    properties = std::move(newProperties);
    Owner().SetLocalPosition(properties.enterPosition);
    Owner().SetActive(true);
    PutOnNewLook();
    TakeOrders();

    Position().ClosePopup();
    isLike = true;
    isPuddinged = false;
    // Ends the silence that an earlier remark imposed, so the newcomer's greeting has its chance
    // even if that sound is still playing.
    engine::Slot<Voices>().nextAudioTime = engine::Time::Now();
    Position().SetLikeImageVisibility(properties.levelIsLikeBased);
    Position().SetSecondLikeImageVisibility(properties.levelIsLikeBased);
    StartRoutine(Visit());
}

void Customer::PutOnNewLook() {
    for (int index = person->ChildCount(); index-- > 0;) person->Child(index).SetActive(false);
    customerData = customerDatabase->GetRandomCustomerData();
    customerData->Parts()->Get<PooledComponent>(person.Get(), true).Owner().SetName("Parts");
    MyAnimator().SetController(customerData->Controller());
}

void Customer::TakeOrders() {
    const KitchenDatabase& database = LevelManager::Current().KitchenDatabase();
    // Orders beyond the number of dish displays are dropped: five orders and three displays give
    // three orders, in slots 0 to 2.
    const int count = std::min(int(properties.orders.size()), Position().DishDisplaysCount());
    myOrders.clear();
    for (int slot = 0; slot < count; ++slot)
        myOrders.push_back({.dishId = database.GetIdFromIndex(properties.orders[slot]), .imageIndex = slot});
}

engine::Routine Customer::Visit() {
    myState = CustomerState::entering;
    MyAnimator().ResetTrigger("Idle");
    MyAnimator().ResetTrigger("Leave");
    SetMood(Mood::good);
    co_await WalkTo(Position().Owner().LocalPosition());
    TryPlayAudio(AudioType::enter, audioRemote->EnterProbability());
    co_await Wait();
    co_await Leave();
}

engine::Routine Customer::WalkTo(engine::Vec2 target) {
    Owner().SetScale(Facing(properties.enterPosition.x < properties.exitPosition.x));
    // Kept apart from the object's, whose round trip through its anchors need not hit the target exactly.
    for (engine::Vec2 at = Owner().LocalPosition(); at != target; co_await engine::NextFrame()) {
        // At 600 units a second, a frame of 0.02 seconds moves 12 units. The last step is cut to
        // land on the target, which is what ends the loop.
        at = engine::MoveTowards(at, target, float(moveSpeed) * engine::Time::Delta());
        Owner().SetLocalPosition(at);
    }
}

engine::Routine Customer::Wait() {
    myState = CustomerState::waiting;
    MyAnimator().SetTrigger("Idle");
    SetMood(Mood::good);
    Owner().SetScale(Facing(true));
    ShowOrders();
    LevelManager& level = LevelManager::Current();
    // Replaces the last visit's timer, and does so before WaitingEvent, so that listeners find the
    // new patience.
    myTimer.emplace(level.CurrentSubLevel().CustomerPatience(), properties.initialTimerFill, timerTag);
    WaitingEvent().Raise();

    double nextRemark = engine::Time::Now();
    // A dish in the air holds the customer even after patience is gone; an order that nothing was
    // sent for does not.
    while (!myTimer->IsFinished() || HasOrder(OrderState::receiving)) {
        const float ratio = myTimer->GetRemainingRatio();
        ShowPatience(ratio);
        if (engine::Time::Now() > nextRemark) {
            // Set before the odds are drawn, so a remark that fails to play still uses up the
            // whole interval.
            nextRemark = engine::Time::Now() + audioInterval;
            const AudioType remark = MoodAt(ratio) == Mood::good ? AudioType::pleased : AudioType::upset;
            if (level.MyLevelState() != LevelManager::LevelState::finished)
                TryPlayAudio(remark, audioRemote->IdleProbability());
        }
        co_await engine::NextFrame();
    }
    Position().SetSecondLikeImageVisibility(false);
    Position().UpdateTimer(0);
}

void Customer::ShowOrders() {
    CustomerPosition& position = Position();
    position.FitPopup(int(myOrders.size()));
    position.OpenPopup();
    orderShowAudio->Play();
    // Runs over every display, not just the ordered ones, so that slots left from a bigger order
    // are switched off.
    for (int slot = 0; slot < position.DishDisplaysCount(); ++slot)
        position.SetDishDisplay(slot, slot < int(myOrders.size()) ? myOrders[slot].dishId : std::string());
}

void Customer::ShowPatience(float ratio) {
    // The pudding's extra time lies above a full bar, so a ratio under 1 means it is used up.
    if (isPuddinged && ratio < 1) EndPudding();
    Position().UpdateTimer(ratio);
    const Mood mood = MoodAt(ratio);
    if (mood != Mood::good) {
        // One frame below the good mood loses the like for this visit, unless RestoreLike gives it
        // back.
        isLike = false;
        Position().SetLikeImageVisibility(false);
    }
    SetMood(mood);
}

void Customer::SetMood(Mood mood) {
    MyAnimator().SetInteger("Mood", int(mood));
}

engine::Routine Customer::Leave() {
    myState = CustomerState::leaving;
    EndPudding();
    const bool allOrdersReceived = !HasOpenOrders();
    CustomerLeaving().Raise(isLike, allOrdersReceived);
    if (allOrdersReceived) TryPlayAudio(AudioType::exit, audioRemote->ExitProbability());
    SetMood(allOrdersReceived ? Mood::good : Mood::bad);
    MyAnimator().SetTrigger("Leave");
    Position().ClosePopup();
    // The place is given up before the walk out, but the customer counts as ready only after it,
    // since the object is in use until then.
    Position().SetIsFull(false);
    Owner().SetAsFirstSibling();

    co_await WalkTo(properties.exitPosition);
    myState = CustomerState::ready;
    Owner().SetActive(false);
}

int Customer::CompareTo(const Customer& other) const {
    const float mine = TimerRemainingTime(), theirs = other.TimerRemainingTime();
    // With 5 seconds left against 8 this gives 0 - 1 = -1, and equal times give 0. A customer
    // without a timer counts as having 0 seconds.
    return int(mine > theirs) - int(mine < theirs);
}

void Customer::ResetTimer() {
    if (myTimer) myTimer->Reset();
}

void Customer::ApplyPudding() {
    // Refused while more than a full bar remains, so puddings do not stack. With 5 of 20 seconds
    // left, the reset gives 20 and the bonus makes it 30. The customer must have begun to wait at
    // least once, as value() throws without a timer.
    if (myTimer.value().GetRemainingTime() > myTimer->TimerDuration()) return;
    myTimer->Reset();
    myTimer->AddTime(puddingBonus, false);
    isPuddinged = true;
    RestoreLike();
    puddingedParticleSystem->Play();
}

void Customer::EndPudding() {
    isPuddinged = false;
    puddingedParticleSystem->Stop();
    puddingedParticleSystem->Clear();
}

void Customer::ApplyCupcake() {
    // The reset comes first, so cupcakes used in a row do not add up: at a duration of 20 the
    // timer stands at 21 each time.
    myTimer.value().Reset();
    myTimer->AddTime(cupcakeBonus, false);
    RestoreLike();
    Position().AnimateTimerBarHighlight();
    onCupcake.Invoke();
}

void Customer::OnSecondChanceToggled() {
    ResetTimer();
    RestoreLike();
    Position().AnimateTimerBarHighlight();
}

void Customer::RestoreLike() {
    isLike = true;
    if (properties.levelIsLikeBased) Position().SetLikeImageVisibility(true);
}

void Customer::TryPlayAudio(AudioType type, float probability) {
    Voices& voices = engine::Slot<Voices>();
    if (engine::Time::Now() <= voices.nextAudioTime || probability < engine::Random::Value()) return;
    if (!LanguageInfo::IsNativeLanguage()) return;
    const auto sounds = customerData->GetAudioList(type);
    if (sounds.empty()) return;

    SimpleAudioEvent& sound = *engine::Random::Pick(sounds);
    // A repeat is dropped, not drawn again, and nextAudioTime stays as it is, so the next request
    // need not wait.
    if (voices.lastPlayedAudio == &sound) return;
    sound.Play();
    voices = {engine::Time::Now() + sound.Clip().Length(), sound};
}
