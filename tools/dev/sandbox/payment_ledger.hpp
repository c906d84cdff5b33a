#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dev {

struct Payment {
    enum class State { Started, Cancelled, Paid, Settled };

    std::string token{};
    std::string userId;
    std::string price;
    std::string displayName;
    std::string callback;  // ends in the product's store id
    State state = State::Started;
};

/// What the payment service remembers of web payments.
class PaymentLedger {
public:
    /// Gives the payment its token.
    const Payment& Start(Payment payment);
    /// Pays or cancels. The first decision stands. Null for an unknown token.
    const Payment* Decide(std::string_view token, bool isPaid);
    std::vector<Payment> PendingOf(std::string_view userId) const;
    /// A settled payment leaves the pending list but settles again, because the first answer may have been lost.
    bool Settle(std::string_view token, std::string_view userId, std::string_view productId, std::string_view price);

    const std::vector<Payment>& All() const { return payments; }

private:
    std::vector<Payment> payments;
};

}  // namespace dev
