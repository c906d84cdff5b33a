// The input answers every request to the payment service: as the list of pending payments, and as their verdict.

#include "fuzz/harness.hpp"
#include "monetization/shopping/payment_service.hpp"

void Fuzz(const std::string& input) {
    const platform::HttpReply reply{.result = platform::HttpResult::Success, .status = 200, .body = input};
    Monetization::PaymentService::ReadVerdict(reply);
    const auto payments = Monetization::PaymentService::ReadPendingPayments(reply);
    if (!payments || payments->empty()) return;

    ShortPlay play(input);
    play.UseGateway(input);
    play.Run();
}
