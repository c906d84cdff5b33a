/*
 * Turns the text of a fault into an endpoint and a Fault, with one regular expression for the
 * shape and two maps for the names.
 */
#include "dev/sandbox/faults.hpp"

#include <fmt/format.h>

#include <map>
#include <regex>
#include <stdexcept>

namespace dev {

std::pair<Endpoint, Fault> ParseFault(std::string_view text) {
    using enum Endpoint;
    using enum Fault::Kind;
    static const std::map<std::string, Endpoint> endpoints{
        {"config", RemoteConfig}, {"geo1", Geo1},           {"geo2", Geo2},
        {"geo3", Geo3},           {"catalogue", Catalogue}, {"content", Content},
        {"start", PaymentStart},  {"pending", Pending},     {"settle", Settle}};
    static const std::map<std::string, Fault::Kind> kinds{
        {"none", None},   {"500", ServerError}, {"garbage", Garbage}, {"refuse", Refuse},
        {"delay", Delay}, {"cutoff", CutOff},   {"tamper", Tamper}};
    // In "settle=500:3" the groups are settle, 500, nothing and 3. The limits on digits keep the
    // later number conversions within range.
    static const std::regex syntax(R"((\w{1,20})=(500|[a-z]{1,20})(\d{1,4}(?:\.\d{1,4})?)?(?::(\d{1,6}))?)");

    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, syntax) || !endpoints.contains(match[1]) ||
        !kinds.contains(match[2]))
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, faultSyntax));

    // Groups that are absent leave the defaults, so "geo1=delay" comes 20 seconds late, without a
    // practical limit on times.
    Fault fault{kinds.at(match[2])};
    if (match[3].matched) fault.seconds = std::stof(match[3]);
    if (match[4].matched) fault.times = std::stoi(match[4]);
    return {endpoints.at(match[1]), fault};
}

}  // namespace dev
