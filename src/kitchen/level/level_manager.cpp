/*
 * Runs the play of one sub-level, from the start event to the moment an ending routine takes over.
 * `OnCreate` must come first: it claims the single instance, reads the limits and fills the
 * customer pool. `OnStart` then sets the state to playing and starts up to two named routines, one
 * that sends customers to free positions and one that counts down a time limit. Either can start
 * `LevelFinished`. They share the level state and the customer counters, and the boosters act on
 * the same pool.
 */
#include "kitchen/level/level_manager.hpp"

#include <algorithm>

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "foundation/time/timer.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/customers/customer_position.hpp"
#include "kitchen/flights/flying_object.hpp"
#include "kitchen/score/score_manager.hpp"
#include "kitchen/stations/bake_place.hpp"

namespace {

const engine::Registration<LevelManager> registration;

struct LevelStatics {
    engine::Ref<LevelManager> instance;
    engine::Signal<> winning, win, lose;
};

constexpr float FIRST_SPAWN_INTERVAL_THRESHOLD = 4, FIRST_SPAWN_INTERVAL_REDUCTION = 1;
constexpr float spawnRetryTime = 1;
constexpr int hurrySeconds = 6;
constexpr std::string_view spawningRoutine = "GenerateCustomers", timerRoutine = "LevelTimer";

/// An empty kitchen is dull, so a long wait for the first customer is cut short.
float FirstInterval(float interval) {
    // An interval of 10 becomes 9, and 4.5 becomes 4 because the threshold is also the floor. One
    // of 3 is already short and stays 3.
    if (interval <= FIRST_SPAWN_INTERVAL_THRESHOLD) return interval;
    return std::max(interval - FIRST_SPAWN_INTERVAL_REDUCTION, FIRST_SPAWN_INTERVAL_THRESHOLD);
}

// Gives borrowed pointers to the items that pass the test, in the order of the list. The pool
// keeps the ownership, so the result is meant for use within the calling method.
template <class T, class Test>
std::vector<T*> Those(const std::vector<engine::Ref<T>>& all, Test test) {
    std::vector<T*> found;
    for (auto& item : all)
        if (test(*item)) found.push_back(item.Get());
    return found;
}

}  // namespace

LevelManager* LevelManager::Instance() {
    return engine::Slot<LevelStatics>().instance.Get();
}

LevelManager& LevelManager::Current() {
    return *engine::Slot<LevelStatics>().instance;
}

engine::Signal<>& LevelManager::Winning() {
    return engine::Slot<LevelStatics>().winning;
}

engine::Signal<>& LevelManager::Win() {
    return engine::Slot<LevelStatics>().win;
}

engine::Signal<>& LevelManager::Lose() {
    return engine::Slot<LevelStatics>().lose;
}

// The keys are spelled apart from the members, as `startGameEvent` is for `StartGameEvent`, so
// renaming a member does not rename its key.
void LevelManager::Describe(engine::Schema& schema) {
    schema.Required("kitchenDatabase", kitchenDatabase);
    schema.Required("customerPositions", customerPositions);
    schema.Required("instantiationPosition", instantiationPosition);
    schema.Required("customerTemplate", customerTemplate);
    schema.Required("currentLevelholder", currentLevelholder);
    schema.Required("levelResultManager", levelResultManager);
    schema.Required("upgradingKitchenHolder", upgradingKitchenHolder);
    schema.Required("myScoreManager", myScoreManager);
    schema.Required("limitText", limitText);
    schema.Required("banner", banner);
    schema.Required("bannerText", bannerText);
    schema.Required("closedString", closedString);
    schema.Required("timeUpString", timeUpString);
    schema.Field("onLastSeconds", onLastSeconds);
    schema.Required("onTopCanvas", onTopCanvas);
    schema.Required("addTimeBooster", addTimeBooster);
    schema.Required("addCustomersBooster", addCustomersBooster);
    schema.Required("secondChanceBooster", secondChanceBooster);
    schema.Required("puddingBooster", puddingBooster);
    schema.Required("cupcakeBooster", cupcakeBooster);
    schema.Required("puddingConsumedEvent", puddingConsumedEvent);
    schema.Required("cupcakeConsumedEvent", cupcakeConsumedEvent);
    schema.Required("startGameEvent", StartGameEvent);
    schema.Required("levelFinishedEvent", LevelFinishedEvent);
    schema.Required("stopBgmEvent", stopBgmEvent);
    schema.Required("playBgmEvent", playBgmEvent);
    schema.Action("SetPause", &LevelManager::SetPause);
    schema.Action("GenerateImmediateCustomer", &LevelManager::GenerateImmediateCustomer);
    schema.Action("ExitScene", &LevelManager::ExitScene);
    schema.Action("UpgradeScene", &LevelManager::UpgradeScene);
}

void LevelManager::OnCreate() {
    // A second manager leaves before it has registered for anything. `OnDestroy` makes the same
    // comparison, so that its end does not clear the slot of the first.
    if (Instance()) {
        engine::Log::Error("LEVELMANAGER ALREADY EXISTS!");
        Owner().Destroy();
        return;
    }
    engine::Slot<LevelStatics>().instance = this;
    StartGameEvent->Register(this, &LevelManager::OnStart);

    const SubLevel& subLevel = CurrentSubLevel();
    subLevel.UnlockAllNecessaryIngredients(*kitchenDatabase);
    // The sign tells event kitchens from ordinary ones, and adding one gives index 0 a sign too:
    // it is kept as 1 for an ordinary kitchen and as -1 for an event kitchen.
    const int sign = subLevel.MyKitchenInfo().IsEventKitchen() ? -1 : 1;
    LastPlayedLevel::SetLevelIndex(sign * (::CurrentLevelHolder::LevelIndex() + 1));
    LastPlayedLevel::SetSubLevelIndex(currentLevelholder->SubLevelIndex() + 1);

    SetMyLevelState(LevelState::NotPlaying);
    Timer::UnpauseTimers();
    timerLength = subLevel.TimeLimit();
    remainingCustomers = subLevel.CustomerLimit();
    limitText->SetNumber(subLevel.HasCustomerLimit() ? remainingCustomers : timerLength);

    ListenToKitchen();
    BuildCustomerPool();
}

void LevelManager::OnDestroy() {
    if (Instance() != this) return;
    engine::Slot<LevelStatics>().instance = nullptr;
    // `RunPatience` may have paused this tag through a static call, which does not end with this
    // component.
    Timer::UnpauseTimers(Customer::timerTag);
}

void LevelManager::ListenToKitchen() {
    puddingBooster->BoosterToggledEvent.Add(this, &LevelManager::OnPuddingToggled);
    cupcakeBooster->BoosterToggledEvent.Add(this, &LevelManager::OnCupcakeToggled);
    addTimeBooster->BoosterToggledEvent.Add(this, &LevelManager::OnAddTimeToggled);
    addCustomersBooster->BoosterToggledEvent.Add(this, &LevelManager::OnAddCustomersToggled);
    secondChanceBooster->BoosterToggledEvent.Add(this, &LevelManager::OnSecondChanceToggled);
    BasePlace::GlobalTrashedEvent().Add(this, &LevelManager::OnTrashed);
    BakePlace::GlobalBurnedEvent().Add(this, &LevelManager::OnBurned);
    Customer::CustomerLeaving().Add(this, &LevelManager::OnCustomerLeaving);
    FlyingObjectBase::StateChangedEvent().Add(this, &LevelManager::OnFlyingObjectStateChange);
}

// Fills the pool up to one more than there are positions: four positions give five customers. They
// are reused from then on, since `GenerateCustomer` only picks those that are ready again.
void LevelManager::BuildCustomerPool() {
    // The spare one can walk in while another is still walking out.
    while (customers.size() <= customerPositions.size()) {
        Customer& customer = engine::Instantiate(*customerTemplate, &Owner());
        customer.Owner().SetWorldPosition(instantiationPosition.at(0)->WorldPosition());
        customers.emplace_back(customer);
    }
}

SubLevel& LevelManager::CurrentSubLevel() const {
    return *engine::Ref<SubLevel>(currentLevelholder->CurrentSubLevel());
}

int LevelManager::CurrentGemReward() const {
    return currentLevelholder->IsExtraLevel() ? 0 : CurrentSubLevel().GemReward();
}

int LevelManager::CurrentTicketReward() const {
    const auto& holder = *currentLevelholder;
    // A ticket is given for just one sub-level of a level, and an extra level gives neither
    // tickets nor gems.
    return !holder.IsExtraLevel() && holder.SubLevelIndex() == holder.Level()->TicketSubLevelIndex() ? 1 : 0;
}

void LevelManager::SetMyLevelState(LevelState state) {
    // The state is stored before the signal, so a listener that asks `IsPlaying` gets the new
    // answer. The signal is raised even when the state is the same as before.
    myLevelState = state;
    LevelStateChangedEvent.Raise(state);
}

void LevelManager::SetPause(bool state) {
    // Without this, a late call to resume would set a finished level playing again.
    if (myLevelState == LevelState::finished) return;
    SetMyLevelState(state ? LevelState::paused : LevelState::playing);
    engine::Time::SetScale(state ? 0 : 1);
}

void LevelManager::OnStart() {
    SetMyLevelState(LevelState::playing);
    // The start is handled once. A second event would start the limits and the spawning afresh in
    // the middle of play.
    StartGameEvent->UnRegister(this, &LevelManager::OnStart);
    if (!currentLevelholder->CurrentSubLevel()) {
        engine::Log::Error("LEVELMANAGER: SUBLEVEL IS NULL!");
        return;
    }
    RunPatience();
    if (CurrentSubLevel().HasTimeLimit()) StartLevelTimer();
    StartSpawning();
}

void LevelManager::RunPatience() const {
    if (CurrentSubLevel().InfinitePatience())
        Timer::PauseTimers(Customer::timerTag);
    else
        Timer::UnpauseTimers(Customer::timerTag);
}

void LevelManager::StartLevelTimer() {
    // Ends a countdown that is still running, so that a restart never leaves two of them. Each new
    // one counts from the current `timerLength`.
    StopRoutine(timerRoutine);
    StartRoutine(LevelTimer(), timerRoutine);
}

engine::Routine LevelManager::LevelTimer() {
    const Timer timer(float(timerLength), 1, "level");
    // A limit that breaks in the very last frame comes first, and the time is up only after its continue.
    for (int shown = -1; !timer.IsFinished() || !IsPlaying(); co_await engine::NextFrame()) {
        // The fraction is cut off, so 5.9 seconds left show as 5. The loop can outlast the timer
        // while the level is not playing, and the display then stays at 0.
        const int seconds = std::max(int(timer.GetRemainingTime()), 0);
        // `std::exchange` stores the new second and gives back the old one, so the text and the
        // last-seconds actions run once per second shown, not once per frame. Starting from -1
        // makes the first pass show its number.
        if (seconds != std::exchange(shown, seconds)) ShowSeconds(seconds);
    }
    // Nobody may walk in once the time is up. This ends the spawning routine only; the timer
    // routine runs on to its own end below.
    Stop();
    ShowBanner(timeUpString);
    StartRoutine(LevelFinished(), "LevelFinished");
}

void LevelManager::ShowSeconds(int seconds) const {
    limitText->SetNumber(seconds);
    // With the threshold at 6, the actions run at 5, 4, 3, 2, 1 and 0, and not for a second that
    // is shown while paused.
    if (seconds < hurrySeconds && IsPlaying()) onLastSeconds.Invoke();
}

void LevelManager::ShowBanner(const engine::Term& text) const {
    bannerText->SetTerm(text);
    banner->SetActive(true);
}

void LevelManager::StartSpawning() {
    Stop();
    StartRoutine(GenerateCustomers(), spawningRoutine);
}

void LevelManager::Stop() {
    StopRoutine(spawningRoutine);
}

// The state changes first, so that `SetPause` is ignored from here on. Unregistering matters for a
// level that ends before its start event, which would otherwise set it playing again.
void LevelManager::Halt() {
    SetMyLevelState(LevelState::finished);
    StartGameEvent->UnRegister(this, &LevelManager::OnStart);
    Stop();
    StopRoutine(timerRoutine);
}

engine::Routine LevelManager::GenerateCustomers() {
    // Customers who were put straight at the counter take the place of the first interval: the
    // routine looks once per second until none is waiting. The count is then cleared, so a later
    // restart of the spawning draws an interval as usual.
    if (immediateCustomers != 0) {
        while (MostImpatient({})) co_await engine::Seconds(spawnRetryTime);
        immediateCustomers = 0;
    } else {
        co_await engine::Seconds(FirstInterval(DrawCustomerInterval()));
    }

    // An attempt fails while no position is free or no customer is ready, and is repeated after
    // `spawnRetryTime`. The limit is checked after a customer has been sent: a limit of three
    // counts down 2, 1, 0, and the loop ends without drawing another interval. Without a customer
    // limit it runs until `Stop`.
    while (true) {
        while (!GenerateCustomer(false, 1)) co_await engine::Seconds(spawnRetryTime);
        if (CurrentSubLevel().HasCustomerLimit() && remainingCustomers <= 0) break;
        co_await engine::Seconds(DrawCustomerInterval());
    }

    // The banner goes up as soon as the last customer has been sent, while those inside are still
    // being served.
    ShowBanner(closedString);
    // The last customer may leave upset, and the level must not end behind the fail popup that this opens.
    co_await engine::Until([this] { return IsPlaying() && !HasCustomerToServe(); });
    StartRoutine(LevelFinished(), "LevelFinished");
}

float LevelManager::DrawCustomerInterval() const {
    const engine::Vec2 range = CurrentSubLevel().TimeBetweenCustomers();
    return engine::Random::Range(range.x, range.y);
}

void LevelManager::GenerateImmediateCustomer(float timerFill) {
    if (GenerateCustomer(true, timerFill)) ++immediateCustomers;
}

bool LevelManager::GenerateCustomer(bool jumpToCustomerPosition, float timerFill) {
    // Both searches come before any change, so a false result leaves positions, customers and
    // counters as they were.
    const auto free = Those(customerPositions, [](auto& position) { return !position.IsFull(); });
    if (free.empty()) return false;
    const auto ready = Those(customers, [](auto& one) { return one.MyState() == Customer::CustomerState::ready; });
    if (ready.empty()) return false;

    Customer& customer = *engine::Random::Pick(ready);
    // A customer who jumps in takes the first free position in list order, while one who walks in
    // gets a random one.
    CustomerPosition& position = jumpToCustomerPosition ? *free.front() : *engine::Random::Pick(free);
    const SubLevel& subLevel = CurrentSubLevel();
    const auto& orderList = subLevel.OrderList();
    // Picks the point of entry, and `1 - side` is the opposite one: who comes in at point 0 leaves
    // at point 1. A customer who jumps in starts at the position itself and uses the side only for
    // leaving.
    const int side = engine::Random::Range(0, 2);
    const engine::Object& entry = jumpToCustomerPosition ? position.Owner() : *instantiationPosition.at(side);

    // The position is taken now, not on arrival, so the next customer cannot be sent to it while
    // this one is still walking.
    position.SetIsFull(true);
    customer.Owner().SetAsFirstSibling();
    customer.InitializeAndRun({
        .customerPosition = position,
        .enterPosition = entry.LocalPosition(),
        .exitPosition = instantiationPosition.at(1 - side)->LocalPosition(),
        .orders = orderList.at(generatedCustomers % std::max(int(orderList.size()), 1)).intDishes,
        .levelIsLikeBased = subLevel.MyGoalType() == SubLevel::GoalType::likes,
        .initialTimerFill = engine::Clamp01(timerFill),
    });

    // The customer moves from one counter to the other, so the number shown stays the same: 5 + 0
    // becomes 4 + 1. It drops only when a pending customer is taken off. The order list is indexed
    // by `generatedCustomers` and wraps round, so with three orders the fourth customer gets the
    // first one again.
    remainingCustomers = std::clamp(remainingCustomers - 1, 0, subLevel.CustomerLimit());
    ++pendingCustomers;
    ++generatedCustomers;
    ShowCustomerCount();
    return true;
}

void LevelManager::ShowCustomerCount() const {
    if (CurrentSubLevel().HasCustomerLimit()) limitText->SetNumber(remainingCustomers + pendingCustomers);
}

// Those who are entering count too, or the level could finish while the last customer is still on
// the way to the counter.
bool LevelManager::HasCustomerToServe() const {
    return std::ranges::any_of(customers, [](auto& customer) {
        return customer->IsWaiting() || customer->MyState() == Customer::CustomerState::entering;
    });
}

Customer* LevelManager::MostImpatient(std::optional<std::string_view> dishId) const {
    Customer* found = nullptr;
    for (auto& customer : customers) {
        if (!customer->IsWaiting() || (dishId && !customer->OrderContains(*dishId))) continue;
        // The customer who compares lowest wins, and on a tie the earlier one in the pool stays.
        if (!found || customer->CompareTo(*found) < 0) found = customer.Get();
    }
    return found;
}

bool LevelManager::HasCustomer(Customer*& availableCustomer, engine::Object*& targetImage,
                               std::string_view dishId) const {
    // Both outputs are written in either case, so a caller's old pointers do not survive a failed
    // search.
    availableCustomer = MostImpatient(dishId);
    targetImage = availableCustomer ? availableCustomer->GetFirstImage(dishId) : nullptr;
    return availableCustomer != nullptr;
}

void LevelManager::OnPuddingToggled() {
    // Pudding goes to everyone who waits and has none yet. The event is raised once for the whole
    // group, and not at all when there was nobody to serve.
    const auto served =
        Those(customers, [](auto& customer) { return customer.IsWaiting() && !customer.IsPuddinged(); });
    for (Customer* customer : served) customer->ApplyPudding();
    if (!served.empty()) puddingConsumedEvent->Raise();
}

void LevelManager::OnCupcakeToggled() {
    // A cupcake goes to one customer, the most impatient. With nobody waiting, no consumption is
    // reported.
    Customer* customer = MostImpatient({});
    if (!customer) return;
    customer->ApplyCupcake();
    cupcakeConsumedEvent->Raise();
}
