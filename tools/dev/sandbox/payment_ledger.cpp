/*
 * Keeps payments in a list and finds them by token. Decide moves a payment from Started to Paid or
 * Cancelled, and Settle moves a paid one to Settled. There is no locking here, so the owner must
 * see to that.
 */
#include "dev/sandbox/payment_ledger.hpp"

#include <algorithm>

#include "platform/crypto.hpp"

namespace dev {

using enum Payment::State;

const Payment& PaymentLedger::Start(Payment payment) {
    payment.token = platform::ToHex(platform::SecureRandomBytes(12));
    // The reference holds only until the next Start, which may move the whole vector.
    return payments.emplace_back(std::move(payment));
}

const Payment* PaymentLedger::Decide(std::string_view token, bool isPaid) {
    const auto payment = std::ranges::find(payments, token, &Payment::token);
    if (payment == payments.end()) return nullptr;
    if (payment->state == Started) payment->state = isPaid ? Paid : Cancelled;
    return &*payment;
}

std::vector<Payment> PaymentLedger::PendingOf(std::string_view userId) const {
    std::vector<Payment> pending;
    std::ranges::copy_if(payments, std::back_inserter(pending),
                         [&](const Payment& payment) { return payment.state == Paid && payment.userId == userId; });
    return pending;
}

bool PaymentLedger::Settle(std::string_view token, std::string_view userId, std::string_view productId,
                           std::string_view price) {
    const auto payment = std::ranges::find(payments, token, &Payment::token);
    if (payment == payments.end() || (payment->state != Paid && payment->state != Settled)) return false;
    // A callback ending in "/gems" yields "gems". Without a slash, npos + 1 wraps to 0 and the
    // whole callback is compared.
    const std::string paidFor = payment->callback.substr(payment->callback.rfind('/') + 1);
    if (payment->userId != userId || paidFor != productId || payment->price != price) return false;
    payment->state = Settled;
    return true;
}

}  // namespace dev
