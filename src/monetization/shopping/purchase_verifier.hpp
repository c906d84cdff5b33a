#pragma once

#include <functional>

#include "engine/engine.hpp"
#include "monetization/shopping/payment_service.hpp"

/// Settles paid orders with the payment web service. Nothing is granted on the word of a payment channel alone.
class PurchaseVerifier : public engine::Component {
public:
    using Order = Monetization::PaymentService::Order;
    enum class Verdict { Settled, Refused, NoAnswer };

    /// Asks up to three times, on the real clock and through changes of scene, and then always calls back.
    /// A refusal is final. The handle can be awaited.
    static engine::RoutineHandle VerifyPurchase(Order order, std::function<void(Verdict)> onFinished);

private:
    static PurchaseVerifier& Instance();
    static engine::Routine Settle(Order order, std::function<void(Verdict)> onFinished);
};
