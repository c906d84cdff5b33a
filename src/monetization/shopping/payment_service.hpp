#pragma once

#include <optional>
#include <string>
#include <vector>

#include "monetization/shopping/decimal.hpp"
#include "platform/network.hpp"

namespace engine {
class Schema;
}

/// The wire format of the payment web service. The order of the query keys is part of it.
namespace Monetization::PaymentService {

struct Order {
    std::string store;
    std::string receipt;
    std::string productId;  // as that store calls it
    Shopping::Decimal price;
    std::string isoCurrencyCode;
};

/// Paid for at the web gateway, and not yet settled.
struct PendingPayment {
    std::string storeId, token;

    void Describe(engine::Schema& schema);
    bool operator==(const PendingPayment&) const = default;
};

inline constexpr std::string_view gatewayName = "Zarinpal";

/// Who an address is for: the service, or a log, which sees the player's, the device's and the receipt's ids masked.
enum class Reader { service, log };

/// The page on which the player pays.
std::string StartUrl(const std::string& storeId, const std::string& displayName, Shopping::Decimal price,
                     Reader reader = Reader::service);
std::string PendingUrl(Reader reader = Reader::service);
std::string SettleUrl(const Order& order, Reader reader = Reader::service);

// Both are empty when the service gave no proper answer.
std::optional<bool> ReadVerdict(const platform::HttpReply& reply);
/// Leaves out the payments that name no product or no token.
std::optional<std::vector<PendingPayment>> ReadPendingPayments(const platform::HttpReply& reply);

/// What a log may show of a receipt: enough to tell two apart, and nothing of the receipt itself.
std::string Masked(std::string_view receipt);
/// What a log may show of a reply, which can hold receipts.
std::string Masked(const platform::HttpReply& reply);

}  // namespace Monetization::PaymentService
