/*
 * Builds the addresses for starting, listing and settling payments, and reads the service's JSON
 * replies. The addresses share one builder, which escapes values for the service and masks ids for
 * a log. The replies share one strict parser, so that a caller can tell a real answer from none.
 * Nothing is sent from here: callers make the requests and hand the replies back.
 */
#include "monetization/shopping/payment_service.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/json_reader.hpp"
#include "engine/engine.hpp"
#include "foundation/analytics/service_managers.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "platform/analytics.hpp"
#include "platform/crypto.hpp"
#include "platform/device.hpp"
#include "platform/settings.hpp"
#include "platform/url.hpp"

namespace Monetization::PaymentService {
namespace {

using Query = std::vector<std::pair<std::string_view, std::string>>;

// The service knows the game by these.
const std::string platformName = "android", package(platform::appId), callbackPrefix = "kitchora://payment/";

/// The player id is all that the pending list asks for, and the others follow the player or the device.
bool IsSecret(std::string_view key) {
    // A new query key that identifies the player, the device or a receipt must be added here, or
    // logs will show its value in full.
    constexpr std::string_view secrets[] = {"userid", "receipt", "advertisingid", "appmetricaid",
                                            "tenjininstallationid"};
    return std::ranges::find(secrets, key) != std::end(secrets);
}

std::string Url(std::string_view page, const Query& query, Reader reader) {
    std::string url = fmt::format("{}/payment/{}", platform::Config().paymentHost, page);
    // The first pair takes the '?' and leaves '&' for those after it, as in "?store=a&platform=b".
    char separator = '?';
    for (const auto& [key, value] : query) {
        const bool isMasked = reader == Reader::log && IsSecret(key);
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), key,
                           isMasked ? Masked(value) : platform::EscapeUrl(value));
    }
    return url;
}

/// The reply's object, or null unless it has a boolean "status". A number that is no 64-bit integer is kept as its own
/// text: a payment token of many digits would otherwise come back rounded, and name no payment.
nlohmann::json Parse(const platform::HttpReply& reply) {
    if (reply.result != platform::HttpResult::Success || reply.status != 200) return nullptr;
    nlohmann::json json;
    try {
        json = engine::ReadJsonText(reply.body, engine::JsonLimits::longestText, engine::JsonFractions::texts);
    } catch (const engine::JsonError& error) {
        engine::Log::Warning("A reply of the payment service is refused: {}", error.what());
        return nullptr;
    }
    // On a json that is not const, [] adds a missing key as null, so a reply without "status"
    // fails the boolean test instead of throwing. The object test must come first, because [] with
    // a key throws on an array or a string.
    if (!json.is_object() || !json["status"].is_boolean()) return nullptr;
    return json;
}

// Gives "" for a missing key, a null or any other type. An object that is really an array or a
// plain value finds no key either, so such an entry ends up empty rather than throwing.
std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto value = object.find(key);
    if (value == object.end()) return "";
    return value->is_string() ? value->get<std::string>() : value->is_number() ? value->dump() : "";
}

std::string LastPathSegment(std::string_view address) {
    address = address.substr(0, address.find_first_of("?#"));
    const auto host = address.find("://"), slash = address.rfind('/');
    if (host == std::string_view::npos || slash < host + 3) return "";
    return std::string(address.substr(slash + 1));
}

}  // namespace

void PendingPayment::Describe(engine::Schema& schema) {
    schema.Field("storeId", storeId);
    schema.Field("token", token);
}

std::string StartUrl(const std::string& storeId, const std::string& displayName, Shopping::Decimal price,
                     Reader reader) {
    // The store id travels as the last path segment of the callback address, and
    // ReadPendingPayments takes it from there again.
    return Url("payment_start.php",
               {{"store", std::string(gatewayName)},
                {"autoverify", "1"},
                {"gamepkg", package},
                {"userid", TovoAnalyticEvents::PlayerID()},
                {"price", price.ToString()},
                {"displayname", displayName},
                {"platform", platformName},
                {"callbackurl", callbackPrefix + storeId}},
               reader);
}

std::string PendingUrl(Reader reader) {
    return Url("payment_pending.php",
               {{"store", std::string(gatewayName)},
                {"platform", platformName},
                {"gamepkg", package},
                {"userid", TovoAnalyticEvents::PlayerID()}},
               reader);
}

std::string SettleUrl(const Order& order, Reader reader) {
    Query query{{"store", order.store},
                {"receipt", order.receipt},
                {"pkg", order.productId},
                {"price", order.price.ToString()},
                {"currency", order.isoCurrencyCode},
                {"platform", platformName},
                {"userid", TovoAnalyticEvents::PlayerID()},
                {"gamepkg", package},
                {"appversion", std::string(platform::appVersion)}};
    const auto addIfKnown = [&](std::string_view key, std::string id) {
        // An id that is not known is left out, not sent as an empty value.
        if (!id.empty()) query.emplace_back(key, std::move(id));
    };
    addIfKnown("advertisingid", platform::Device().AdvertisingId());
    if (platform::Analytics().IsStarted(platform::OnlineService::Metrics))
        addIfKnown("appmetricaid", AppMetricaManager::DeviceIdHash());
    addIfKnown("tenjininstallationid", TenjinManager::InstallationId());
    return Url("settle.php", query, reader);
}

std::optional<bool> ReadVerdict(const platform::HttpReply& reply) {
    const auto json = Parse(reply);
    // Keeps three outcomes apart: true, false for a refusal, and empty for no answer, which
    // PurchaseVerifier asks about again.
    return json.is_null() ? std::nullopt : std::optional(json.at("status").get<bool>());
}

std::optional<std::vector<PendingPayment>> ReadPendingPayments(const platform::HttpReply& reply) {
    auto json = Parse(reply);
    // Unlike in ReadVerdict, a false status counts here as no answer. An empty "data" array is an
    // answer, and gives an empty list.
    if (json.is_null() || !json["status"].get<bool>() || !json["data"].is_array()) return std::nullopt;

    std::vector<PendingPayment> payments;
    for (const auto& entry : json["data"]) {
        PendingPayment payment{LastPathSegment(TextOf(entry, "user_callback")), TextOf(entry, "payment_token")};
        if (!payment.storeId.empty() && !payment.token.empty()) payments.push_back(std::move(payment));
    }
    return payments;
}

std::string Masked(std::string_view receipt) {
    // The same receipt gets the same mask each time, so its lines in a log can be matched.
    return "***" + platform::Sha256Hex(receipt).substr(0, 6);
}

std::string Masked(const platform::HttpReply& reply) {
    return reply.body.empty() ? reply.error : fmt::format("*** ({} bytes)", reply.body.size());
}

}  // namespace Monetization::PaymentService
