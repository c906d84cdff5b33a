/*
 * Matches dishes to a customer's orders and turns them into payment and icons that fly to the
 * goal. SetOrderToReceiving claims a waiting order, ReceiveOrder marks it received and Pay marks
 * it paid. The calls must come in that sequence for a dish id, since each step looks only for
 * orders in the state that the step before has left. Signals report the steps, and some of them
 * are held back until an icon has landed.
 */
#include <algorithm>

#include "foundation/audio/audio_event.hpp"
#include "gamedata/remote/kitchen_records.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/customers/customer_position.hpp"
#include "kitchen/flights/flying_score.hpp"
#include "kitchen/level/level_manager.hpp"

namespace {

using GoalType = SubLevel::GoalType;

/// Seconds for which a customer who has everything stays to say thanks.
constexpr float lingerTime = 1;

// No signal names the customer: listeners get dish ids, and two of the signals add the position at
// the counter.
struct CustomerEvents {
    engine::Signal<> waiting;
    engine::Signal<const std::string&, CustomerPosition&> foodServed, foodReceiving;
    engine::Signal<const std::string&> foodReceived;
    engine::Signal<const std::vector<std::string>&, float> pay;
    engine::Signal<bool, bool> leaving;
};

bool IsGoal(GoalType goal) {
    return LevelManager::Current().CurrentGoalType() == goal;
}

// `icon` is only the template; Create flies a copy of it. The scene must hold an object tagged
// "GoalIcon", since the result of the search is dereferenced.
void FlyToGoal(FlyingScore& icon, GoalType type, engine::Vec2 from, FlyingScore::Callback onArrival = {}) {
    const engine::Ref<engine::Object> goalIcon = engine::FindWithTag("GoalIcon");
    icon.Create(type, LevelManager::Current().OnTopCanvas(), from, *goalIcon, std::move(onArrival));
}

}  // namespace

engine::Signal<>& Customer::WaitingEvent() {
    return engine::Slot<CustomerEvents>().waiting;
}

engine::Signal<const std::string&, CustomerPosition&>& Customer::FoodServed() {
    return engine::Slot<CustomerEvents>().foodServed;
}

engine::Signal<const std::string&, CustomerPosition&>& Customer::FoodReceiving() {
    return engine::Slot<CustomerEvents>().foodReceiving;
}

engine::Signal<const std::string&>& Customer::FoodReceived() {
    return engine::Slot<CustomerEvents>().foodReceived;
}

engine::Signal<const std::vector<std::string>&, float>& Customer::PayEvent() {
    return engine::Slot<CustomerEvents>().pay;
}

engine::Signal<bool, bool>& Customer::CustomerLeaving() {
    return engine::Slot<CustomerEvents>().leaving;
}

const Customer::OrderInstance* Customer::FindOrder(std::string_view dishId, OrderState state) const {
    // An order for a dish that the kitchen lacks has no id, and neither has an empty plate.
    if (dishId.empty()) return nullptr;
    // The first match wins, so two orders for the same dish are served one at a time, in list
    // order, as the first one changes its state.
    const auto found =
        std::ranges::find_if(myOrders, [&](auto& order) { return order.state == state && order.dishId == dishId; });
    return found == myOrders.end() ? nullptr : &*found;
}

// Reuses the const search. Casting const away is allowed because this overload runs only on a
// customer that is not const.
Customer::OrderInstance* Customer::FindOrder(std::string_view dishId, OrderState state) {
    return const_cast<OrderInstance*>(std::as_const(*this).FindOrder(dishId, state));
}

bool Customer::HasOrder(OrderState state) const {
    return std::ranges::find(myOrders, state, &OrderInstance::state) != myOrders.end();
}

bool Customer::OrderContains(std::string_view dishId) const {
    return FindOrder(dishId, OrderState::waiting) != nullptr;
}

engine::Object* Customer::GetFirstImage(std::string_view dishId) const {
    const OrderInstance* order = FindOrder(dishId, OrderState::waiting);
    return order ? &Position().DishDisplayTransform(order->imageIndex) : nullptr;
}

// Claims the order, so that a second dish with this id goes to the next waiting order, or gets
// false if there is none.
bool Customer::SetOrderToReceiving(std::string_view dishId) {
    OrderInstance* order = FindOrder(dishId, OrderState::waiting);
    if (!order) return false;
    orderReceiveAudio->Play();
    // Raised before the state changes, so listeners still find this order among the waiting ones.
    FoodServed().Raise(order->dishId, Position());
    order->state = OrderState::receiving;
    return true;
}

bool Customer::ReceiveOrder(std::string_view dishId) {
    OrderInstance* order = FindOrder(dishId, OrderState::receiving);
    if (order) Accept(*order);

    // After the level has ended, nothing more need be served: once no dish is still being
    // received, the customer pays for what it got, even if other orders are left waiting.
    const bool isLevelFinished = LevelManager::Current().MyLevelState() == LevelManager::LevelState::finished;
    if (order && !HasOpenOrders())
        OnAllOrdersReceived();
    else if (isLevelFinished && !HasOrder(OrderState::receiving))
        AnimatedPay();
    return order != nullptr;
}

void Customer::Accept(OrderInstance& order) {
    order.state = OrderState::received;
    // The tip is for the patience that was left, before the dish gives any back.
    UpdatePaymentMultiplier();
    if (!isPuddinged) {
        myTimer.value().AddTime(timeToAdd, true);
        // The like comes back only if the added time lifts the share of patience above 0.5 while
        // orders are open. Going from 0.45 to 0.55 does it, reaching exactly 0.5 does not.
        if (HasOpenOrders() && MoodAt(myTimer->GetRemainingRatio()) == Mood::good) RestoreLike();
    }

    Position().AnimateDishDisplay(order.imageIndex);
    // With a dishes goal, FoodReceived waits for the icon to land and so follows FoodReceiving;
    // with other goals it is raised here, ahead of it.
    if (IsGoal(GoalType::dishes))
        InstantiateFlyingDish(order.imageIndex, order.dishId);
    else
        FoodReceived().Raise(order.dishId);
    FoodReceiving().Raise(order.dishId, Position());
}

void Customer::OnAllOrdersReceived() {
    AnimatedPay();
    if (properties.levelIsLikeBased) {
        if (isLike) InstantiateFlyingLike();
        InstantiateSecondFlyingLike();
    }
    // Earlier routines are stopped before the departure is scheduled, so that they do not run on
    // beside it.
    StopAllRoutines();
    CallAfter(lingerTime, [this] { StartRoutine(Leave()); });
}

// Fixes the tip at the patience left now. A dish still being received is paid for later, by
// ReceiveOrder.
void Customer::OnLevelFinished() {
    UpdatePaymentMultiplier();
    AnimatedPay();
}

void Customer::UpdatePaymentMultiplier() {
    // With a tip of 0.5 and 0.6 of the patience left this gives 1.3, and with no patience left 1.
    // Without a timer the last multiplier stays.
    if (myTimer) paymentMultiplier = tipRemote->Tip() * myTimer->GetRemainingRatio() + 1;
}

void Customer::AnimatedPay() {
    if (!IsWaiting() || !HasOrder(OrderState::received)) return;
    // With a coins goal the orders stay received until the coin lands, and only then does Pay run.
    if (IsGoal(GoalType::coins))
        InstantiateFlyingCoin();
    else
        Pay();
}

// Settles whatever is received at the moment it runs, including dishes that arrived while the coin
// was flying. Marking them paid keeps them out of a later payment.
void Customer::Pay() {
    std::vector<std::string> dishIds;
    for (OrderInstance& order : myOrders) {
        if (order.state != OrderState::received) continue;
        order.state = OrderState::paid;
        dishIds.push_back(order.dishId);
    }
    PayEvent().Raise(dishIds, paymentMultiplier);
}

void Customer::InstantiateFlyingDish(int orderIndex, const std::string& dishId) {
    const engine::Vec2 slot = Position().DishDisplayTransform(orderIndex).WorldPosition();
    // The callback holds its own copy of the id, since it runs after this call has returned and
    // its reference may be gone.
    FlyToGoal(*flyingScoreTemplate_coinAndDish, GoalType::dishes, slot, [dishId] { FoodReceived().Raise(dishId); });
}

void Customer::InstantiateFlyingCoin() {
    FlyToGoal(*flyingScoreTemplate_coinAndDish, GoalType::coins, Position().FlyingCoinPosition(),
              [self = engine::Ref<Customer>(this)] { self->Pay(); });
}

// The likes fly for show: they are counted as the customer leaves.

void Customer::InstantiateFlyingLike() {
    // The still image is hidden as its flying double starts from the same place.
    Position().SetLikeImageVisibility(false);
    FlyToGoal(*flyingScoreTemplate_like, GoalType::likes, Position().LikeImagePosition());
}

void Customer::InstantiateSecondFlyingLike() {
    Position().SetSecondLikeImageVisibility(false);
    FlyToGoal(*flyingScoreTemplate_like, GoalType::likes, Position().SecondLikeImagePosition());
}
