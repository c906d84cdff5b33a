#pragma once

#include <limits>
#include <string_view>
#include <utility>

namespace dev {

enum class Endpoint { RemoteConfig, Geo1, Geo2, Geo3, Catalogue, Content, PaymentStart, Pending, Settle };

/// A way for an endpoint to misbehave.
struct Fault {
    enum class Kind {
        None,
        // The request has no effect.
        ServerError,  // status 500
        Garbage,      // status 200, not JSON
        Refuse,       // {"status":false}
        // The request has its effect, and the reply suffers.
        Delay,   // comes `seconds` late
        CutOff,  // stops half way
        Tamper,  // has one bit changed, another each time
    };

    Kind kind = Kind::None;
    int times = std::numeric_limits<int>::max();  // then the endpoint is well again
    float seconds = 20;
};

inline constexpr std::string_view faultSyntax =
    "ENDPOINT=FAULT[:TIMES], with the endpoint config, geo1, geo2, geo3, catalogue, content, start, pending or "
    "settle and the fault 500, garbage, refuse, delay[SECONDS], cutoff, tamper or none";

/// Reads "settle=500:3" or "geo1=delay2.5". Throws std::invalid_argument.
std::pair<Endpoint, Fault> ParseFault(std::string_view text);

}  // namespace dev
