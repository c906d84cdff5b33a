// The input is the remote configuration. Its values may be written as JSON in place of texts that hold JSON.

#include "engine/data/json_reader.hpp"
#include "fuzz/harness.hpp"

void Fuzz(const std::string& input) {
    // What the game cannot read is served as it came, and must leave the game on its cached and default values.
    std::string served = input;
    try {
        auto values = engine::ReadJsonText(input);
        if (!values.is_object()) return;
        for (auto& value : values)
            if (!value.is_string()) value = value.dump();
        served = values.dump();
    } catch (const engine::JsonError&) {
    }

    ShortPlay play(input);
    const std::string configUrl = play.game.options.settings.remoteConfigUrl = cannedHost + "/config";
    play.game.options.beforeStart = [&] {
        ServeCanned([&](const std::string& url) { return url == configUrl ? served : ""; });
    };
    play.Run();
}
