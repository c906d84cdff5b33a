#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "foundation/time/timer.hpp"
#include "gamedata/customers/customer_database.hpp"
#include "kitchen/customers/patience.hpp"

class AudioEvent;
class Booster;
class CustomerAudio_Remote;
class CustomerPosition;
class FlyingScore;
class GameEvent;
class Tip_Remote;

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

/// One of a level's few customers, who is sent in again and again with a new look and new orders.
/// The visit is in customer.cpp; taking dishes and paying for them is in customer_serving.cpp.
class Customer : public engine::Component {
public:
    enum class CustomerState { ready, entering, waiting, leaving };

    struct OrderInstance {
        /// It only moves forward. While `receiving`, the dish is in the air.
        enum class OrderState { waiting, receiving, received, paid };

        std::string dishId;
        int imageIndex = 0;
        OrderState state = OrderState::waiting;
    };

    /// What one visit is to be.
    struct Properties {
        engine::Ref<CustomerPosition> customerPosition;
        engine::Vec2 enterPosition{0}, exitPosition{0};
        /// Indices into the kitchen's dishes.
        std::vector<int> orders;
        bool levelIsLikeBased = false;
        float initialTimerFill = 1;
    };

    /// The tag of every patience timer.
    static constexpr const char* timerTag = "customer";

    static engine::Signal<>& WaitingEvent();
    /// A dish has been sent on its way.
    static engine::Signal<const std::string&, CustomerPosition&>& FoodServed();
    /// It has reached the customer.
    static engine::Signal<const std::string&, CustomerPosition&>& FoodReceiving();
    /// It counts for the score.
    static engine::Signal<const std::string&>& FoodReceived();
    /// The dishes, and the tip as a factor on their prices.
    static engine::Signal<const std::vector<std::string>&, float>& PayEvent();
    /// Whether the first like was kept, and whether every order was received.
    static engine::Signal<bool, bool>& CustomerLeaving();

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void InitializeAndRun(Properties newProperties);
    CustomerState MyState() const { return myState; }
    bool IsWaiting() const { return myState == CustomerState::waiting; }
    const std::vector<OrderInstance>& Orders() const { return myOrders; }
    engine::Animator& MyAnimator();

    float TimerRemainingTime() const { return myTimer ? myTimer->GetRemainingTime() : 0; }
    /// Negative when this one has less patience left.
    int CompareTo(const Customer& other) const;
    void ResetTimer();
    bool IsPuddinged() const { return isPuddinged; }
    void ApplyPudding();
    void ApplyCupcake();

    /// These three are about orders that nothing has been sent for yet.
    bool OrderContains(std::string_view dishId) const;
    engine::Object* GetFirstImage(std::string_view dishId) const;
    bool SetOrderToReceiving(std::string_view dishId);
    /// The dish that was sent has arrived.
    bool ReceiveOrder(std::string_view dishId);

private:
    using OrderState = OrderInstance::OrderState;

    CustomerPosition& Position() const { return *properties.customerPosition; }
    void PutOnNewLook();
    void TakeOrders();
    /// The whole visit, unless the last dish cuts it short.
    engine::Routine Visit();
    /// Ends when patience has run out.
    engine::Routine Wait();
    engine::Routine Leave();
    engine::Routine WalkTo(engine::Vec2 target);
    void ShowOrders();
    void ShowPatience(float ratio);
    void SetMood(Mood mood);
    void RestoreLike();
    void EndPudding();
    void OnSecondChanceToggled();
    void TryPlayAudio(CustomerData::AudioType type, float probability);

    const OrderInstance* FindOrder(std::string_view dishId, OrderState state) const;
    OrderInstance* FindOrder(std::string_view dishId, OrderState state);
    bool HasOrder(OrderState state) const;
    bool HasOpenOrders() const { return HasOrder(OrderState::waiting) || HasOrder(OrderState::receiving); }
    void Accept(OrderInstance& order);
    void UpdatePaymentMultiplier();
    void AnimatedPay();
    void Pay();
    void OnAllOrdersReceived();
    void OnLevelFinished();
    void InstantiateFlyingDish(int orderIndex, const std::string& dishId);
    void InstantiateFlyingCoin();
    void InstantiateFlyingLike();
    void InstantiateSecondFlyingLike();

    engine::Asset<CustomerDatabase> customerDatabase;
    engine::Asset<CustomerAudio_Remote> audioRemote;
    engine::Asset<Tip_Remote> tipRemote;
    /// Holds the present look.
    engine::Ref<engine::Object> person;
    int moveSpeed = 600;      // units a second
    float timeToAdd = 4;      // seconds of patience that a dish gives back
    float audioInterval = 6;  // seconds between two chances of a remark
    engine::Ref<engine::ParticleSystem> puddingedParticleSystem;
    /// For the look of it only.
    engine::ActionList<> onCupcake;
    engine::Template<FlyingScore> flyingScoreTemplate_coinAndDish, flyingScoreTemplate_like;
    engine::Asset<GameEvent> LevelFinishedEvent;
    engine::Asset<Booster> secondChanceBooster;
    engine::Asset<AudioEvent> orderShowAudio, orderReceiveAudio;

    CustomerState myState = CustomerState::ready;
    Properties properties;
    std::vector<OrderInstance> myOrders;
    engine::Ref<CustomerData> customerData;
    engine::Ref<engine::Animator> myAnimator;
    /// Patience; that of the last visit until the next one begins to wait.
    std::optional<Timer> myTimer;
    float paymentMultiplier = 1;
    bool isLike = true, isPuddinged = false;
};
