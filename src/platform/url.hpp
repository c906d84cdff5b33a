#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whether this is a well-formed http or https address. Nothing else is ever requested or opened.
bool IsWebUrl(std::string_view url);
/// Whether a web address points at this machine.
bool IsLoopbackUrl(std::string_view url);
/// Whether it is fit for the game to request: https, or plain http to this machine only.
bool IsSecureUrl(std::string_view url);
/// Why the game does not request this address; empty when it does.
std::string RefusalOf(std::string_view url);
/// Why a request to `from` does not follow a redirect to `to`; empty when it does. Each step is held to the rules of
/// a first request, and a secure request stays secure, even to this machine.
std::string RefusalOfRedirect(std::string_view from, std::string_view to);
/// The address up to its query, which is where keys and receipts travel: the form to log.
std::string_view WithoutQuery(std::string_view url);

/// Escapes a query value as the payment service expects: "+" for a blank, lower-case "%xx" for reserved bytes.
std::string EscapeUrl(std::string_view text);

}  // namespace platform
