// The input is the remote configuration. Its values may be written as JSON in place of texts that hold JSON.

#include <nlohmann/json.hpp>

#include "fuzz/harness.hpp"

void Fuzz(const std::string& input) {
    auto values = nlohmann::json::parse(input, nullptr, false);
    if (!values.is_object()) return;
    for (auto& value : values)
        if (!value.is_string()) value = value.dump();

    ShortPlay play(input);
    const std::string configUrl = play.game.options.settings.remoteConfigUrl = cannedHost + "/config";
    play.game.options.beforeStart = [&] {
        ServeCanned([&](const std::string& url) { return url == configUrl ? values.dump() : ""; });
    };
    play.Run();
}
