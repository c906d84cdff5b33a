#pragma once

#include <string>
#include <string_view>

#include "dev/sandbox/payment_ledger.hpp"

/// The sandbox's web pages. Whatever came from a request is escaped.
namespace dev::pages {

std::string Checkout(const Payment& payment);
/// Sends the browser back to the game by the payment's deep link.
std::string Outcome(const Payment& payment);
std::string Message(std::string_view title, std::string_view text);

}  // namespace dev::pages
