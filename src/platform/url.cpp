/*
 * Decides which addresses the game may request or open, and prepares addresses for logs and
 * queries. WebHostOf is the gate: it parses with curl and yields a host only for a well-formed
 * http or https address, and the tests and refusals build on it. WithoutQuery and EscapeUrl work
 * on the bare text and check nothing.
 */
#include "platform/url.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace platform {
namespace {

std::string PartOf(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return {};
    // curl allocates the part, so this frees it once the return has copied it into a string.
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

std::optional<std::string> WebHostOf(std::string_view url) {
    // This must come before the parse: c_str() ends at the first zero byte, so curl would
    // otherwise judge only the start of the address.
    if (std::ranges::any_of(url, [](unsigned char byte) { return byte <= ' ' || byte == 127; })) return {};
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return {};

    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return {};
    // curl forgives one slash or three, and would take a path's first step for the host.
    const std::string_view rest = url.substr(scheme.size());
    if (!rest.starts_with("://") || rest.starts_with(":///")) return {};
    return PartOf(parsed.get(), CURLUPART_HOST);
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    return WebHostOf(url).has_value();
}

bool IsLoopbackUrl(std::string_view url) {
    const auto host = WebHostOf(url);
    if (!host) return false;
    // curl hands back an IPv6 host with its brackets.
    if (*host == "localhost" || *host == "[::1]") return true;
    in_addr address{};
    return inet_pton(AF_INET, host->c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
}

bool IsSecureUrl(std::string_view url) {
    return IsWebUrl(url) && (url.starts_with("https://") || IsLoopbackUrl(url));
}

std::string RefusalOf(std::string_view url) {
    if (!IsWebUrl(url)) return "Not an http or https address";
    if (!IsSecureUrl(url)) return "Plain http is only for this machine";
    return {};
}

std::string RefusalOfRedirect(std::string_view from, std::string_view to) {
    if (auto refusal = RefusalOf(to); !refusal.empty()) return refusal;
    if (from.starts_with("https://") && !to.starts_with("https://")) return "A secure request stays secure";
    return {};
}

std::string_view WithoutQuery(std::string_view url) {
    // Without a "?", find gives npos and the whole address comes back. The result points into the
    // caller's text and must not outlive it.
    return url.substr(0, url.find('?'));
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char character : text) {
        // Bytes of UTF-8 letters are negative where char is signed; unsigned, they format as two
        // digits. "a b&é" becomes "a+b%26%c3%a9".
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ')
            escaped += '+';
        else if (byte < 32 || byte > 126 || reserved.find(character) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += character;
    }
    return escaped;
}

}  // namespace platform
