#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/task.hpp"

namespace platform {

/// The outside services that the game starts and reports to.
enum class OnlineService {
    App,            // events with parameters, user properties
    GameAnalytics,  // design, progression and resource events
    Metrics,        // plain events
    Attribution,    // plain events
    Messaging,      // push registration
    Accounts,       // what the store needs before it connects
};

using AnalyticsFields = std::vector<std::pair<std::string, std::variant<std::string, std::int64_t, double>>>;

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    /// May be called again, to reconnect. `key` is the service's access key or environment, if it has one.
    virtual Task<> Start(OnlineService service, std::string_view key = "") = 0;
    virtual bool IsStarted(OnlineService service) const = 0;

    /// `kind` is the service's own word for the report: "event", "design", "progression", "resource", "property".
    virtual void Report(OnlineService service, std::string_view kind, std::string_view name,
                        const AnalyticsFields& fields = {}) = 0;
};

AnalyticsSink& Analytics();

}  // namespace platform
