/*
 * Fetches text values over the network and holds them apart from those in use. Fetch fills one map
 * when the reply arrives, Activate copies it over the other, and GetString reads only that second
 * map, so values change only on Activate.
 */
#include "platform/desktop/http_remote_config.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/data/json_reader.hpp"
#include "platform/url.hpp"

namespace platform {

Task<> HttpRemoteConfig::Fetch() {
    if (url.empty()) return Task<>::Failed("No remote configuration in the settings");

    const Task<> task;
    constexpr std::size_t largestReply = 4 << 20;
    network.Send({.url = url, .timeout = 15, .maxReplySize = largestReply}, [this, task](const HttpReply& reply) {
        const auto fail = [&](std::string_view why) { task.Fail(fmt::format("{}: {}", WithoutQuery(url), why)); };
        if (reply.result != HttpResult::Success) return fail(reply.error);
        nlohmann::json json;
        try {
            json = engine::ReadJsonText(reply.body, largestReply);
        } catch (const engine::JsonError& error) {
            return fail(error.what());
        }
        if (!json.is_object()) return fail("not a JSON object");

        // Cleared only once the reply has proved to be an object, so a failed fetch leaves the
        // earlier values alone.
        fetched.clear();
        for (const auto& [key, value] : json.items()) {
            if (value.is_string())
                fetched[key] = value.get<std::string>();
            else
                engine::Log::Warning("Remote value {} is not a text", key);
        }
        task.Complete();
    });
    return task;
}

bool HttpRemoteConfig::Activate() {
    // Compares the values that were active with the fetched ones: going from "1" to "2" gives
    // true, and calling again without a new fetch gives false.
    return std::exchange(active, fetched) != fetched;
}

std::string HttpRemoteConfig::GetString(std::string_view key) const {
    const auto entry = active.find(key);
    return entry == active.end() ? std::string() : entry->second;
}

}  // namespace platform
