#pragma once

#include <functional>
#include <set>

#include "platform/analytics.hpp"
#include "platform/storage.hpp"

namespace platform {

/// Writes each report as a line of JSON. Nothing leaves the machine.
class AnalyticsLog : public AnalyticsSink {
public:
    static constexpr std::string_view fileName = "analytics.jsonl";
    /// A full log becomes the older one, and the one before that is dropped.
    static constexpr std::string_view olderFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t maxFileSize = 1 << 20;

    AnalyticsLog(Storage& storage, std::function<std::string()> timestamp);

    Task<> Start(OnlineService service, std::string_view key) override;
    bool IsStarted(OnlineService service) const override { return started.contains(service); }
    void Report(OnlineService service, std::string_view kind, std::string_view name,
                const AnalyticsFields& fields) override;

private:
    Storage& storage;
    std::function<std::string()> timestamp;
    std::uintmax_t fileSize;
    std::set<OnlineService> started;
};

}  // namespace platform
