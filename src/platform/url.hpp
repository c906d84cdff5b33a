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
/// The address up to its query, which is where keys and receipts travel: the form to log.
std::string_view WithoutQuery(std::string_view url);

/// Escapes a query value as the payment service expects: "+" for a blank, lower-case "%xx" for reserved bytes.
std::string EscapeUrl(std::string_view text);

}  // namespace platform
