/*
 * Turns each report into one JSON line and appends it to a log whose size is bounded by rotation.
 * Starting a service just notes it in a set, which Report does not consult. The file's size is
 * read once, at construction, and counted in memory from then on.
 */
#include "platform/desktop/analytics_log.hpp"

#include <nlohmann/json.hpp>

namespace platform {

// A service added to the enum needs a pair here, since an unlisted value is written as the first
// pair, "app".
NLOHMANN_JSON_SERIALIZE_ENUM(OnlineService, {{OnlineService::App, "app"},
                                             {OnlineService::GameAnalytics, "gameAnalytics"},
                                             {OnlineService::Metrics, "metrics"},
                                             {OnlineService::Attribution, "attribution"},
                                             {OnlineService::Messaging, "messaging"},
                                             {OnlineService::Accounts, "accounts"}})

AnalyticsLog::AnalyticsLog(Storage& storage, std::function<std::string()> timestamp)
    : storage(storage), timestamp(std::move(timestamp)), fileSize(storage.SizeOf(fileName).value_or(0)) {}

Task<> AnalyticsLog::Start(OnlineService service, std::string_view /*key*/) {
    started.insert(service);
    return Task<>::Completed();
}

void AnalyticsLog::Report(OnlineService service, std::string_view kind, std::string_view name,
                          const AnalyticsFields& fields) {
    using Json = nlohmann::ordered_json;
    Json json{{"time", timestamp()}, {"service", service}, {"kind", kind}, {"name", name}};
    // The "fields" member comes into being with the first field, so a report without any has none.
    for (const auto& [key, value] : fields) std::visit([&](const auto& held) { json["fields"][key] = held; }, value);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    const std::string line = json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    if (fileSize + line.size() > maxFileSize) {
        // If the rename fails, the log is dropped instead of growing past its limit.
        if (!storage.Rename(fileName, olderFileName)) storage.Remove(fileName);
        fileSize = 0;
    }
    if (storage.Append(fileName, line) == WriteResult::Written) fileSize += line.size();
}

}  // namespace platform
