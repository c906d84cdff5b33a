/*
 * Asks the payment service to settle an order and hands the verdict to a callback. VerifyPurchase
 * starts the routine on a single kept component, which is created when first needed. The routine
 * repeats the same address until a reply holds a verdict or the attempts run out.
 */
#include "monetization/shopping/purchase_verifier.hpp"

#include "belko_assets/logging/type_based_logger.hpp"

namespace PaymentService = Monetization::PaymentService;

namespace {

const engine::Registration<PurchaseVerifier> registration;

// If each attempt runs to its timeout, NoAnswer comes after 0 + 10 + 1 + 10 + 2 + 15 = 38 seconds.
constexpr struct {
    float delay, timeout;  // real seconds
} attempts[] = {{0, 10}, {1, 10}, {2, 15}};

void Log(std::string_view line) {
    BelkoAssets::Utilities::TypeBasedLogger::Log<PurchaseVerifier>(line);
}

}  // namespace

PurchaseVerifier& PurchaseVerifier::Instance() {
    auto& instance = engine::Slot<engine::Ref<PurchaseVerifier>>();
    if (!instance) instance = engine::CreateKept<PurchaseVerifier>("_PurchaseVerifier");
    return *instance;
}

engine::RoutineHandle PurchaseVerifier::VerifyPurchase(Order order, std::function<void(Verdict)> onFinished) {
    return Instance().StartRoutine(Settle(std::move(order), std::move(onFinished)));
}

// Takes both parameters by value, because the routine goes on after the caller's own variables are
// gone.
engine::Routine PurchaseVerifier::Settle(Order order, std::function<void(Verdict)> onFinished) {
    const std::string url = PaymentService::SettleUrl(order);
    const std::string subject =
        fmt::format("receipt={}, pkg={}", PaymentService::Masked(order.receipt), order.productId);
    Log(PaymentService::SettleUrl(order, PaymentService::Reader::log));

    Verdict verdict = Verdict::NoAnswer;
    for (int number = 1; const auto attempt : attempts) {
        if (attempt.delay > 0) co_await engine::RealSeconds(attempt.delay);
        Log(fmt::format("Verifying purchase with timeout of {}, attempt #{}", attempt.timeout, number++));
        const auto request = platform::Net().Get(url, attempt.timeout);
        co_await request.Wait();

        const platform::HttpReply& reply = request.Result();
        Log(fmt::format("Web request finished with result: {}, response code: {}, response: {}", NameOf(reply.result),
                        reply.status, PaymentService::Masked(reply)));
        // Tests whether there is a verdict, not what it says: a refusal ends the loop just as a
        // success does, and only a missing verdict leads to another attempt.
        if (const auto isSettled = PaymentService::ReadVerdict(reply)) {
            Log(fmt::format("Verify {}! {}", *isSettled ? "succeeded" : "failed", subject));
            verdict = *isSettled ? Verdict::Settled : Verdict::Refused;
            break;
        }
        Log("Verify failed server error! " + subject);
    }
    if (onFinished) onFinished(verdict);
}
