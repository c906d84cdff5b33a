/*
 * Turns the settings file into a Settings value and back, with one list of names and fields
 * driving both directions. Load reads the file and hands its text to Parse, which picks a Read
 * overload by each field's type, erases what it has consumed and rejects what is left. Bad content
 * surfaces as SettingsError, and Load puts the file's path in front of the message.
 */
#include "platform/settings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/data/json_reader.hpp"
#include "platform/url.hpp"

namespace platform {
namespace {

using Json = nlohmann::json;

/// Calls `visit(name, field)` for each setting: the one list behind reading and writing.
void ForEachField(auto& settings, auto visit) {
    // The names do more than label: Read for a text picks its checks by their endings "Host",
    // "Hosts", "Url" and "PageUrl", so renaming a setting can change what it accepts.
    visit("paymentHost", settings.paymentHost);
    visit("geolocationHosts", settings.geolocationHosts);
    visit("remoteConfigUrl", settings.remoteConfigUrl);
    visit("contentCatalogueUrl", settings.contentCatalogueUrl);
    visit("geolocationKey", settings.geolocationKey);
    visit("metricsKey", settings.metricsKey);
    visit("attributionKey", settings.attributionKey);
    visit("saveCodeword", settings.saveCodeword);
    visit("adKeys", settings.adKeys);
    visit("storePageUrl", settings.storePageUrl);
    visit("developerPageUrl", settings.developerPageUrl);
    visit("socialPageUrl", settings.socialPageUrl);
    visit("isSandbox", settings.isSandbox);
    visit("isAdConsentRegion", settings.isAdConsentRegion);
}

void Require(bool holds, std::string_view name, std::string_view expected) {
    if (!holds) throw SettingsError(fmt::format("\"{}\" must be {}", name, expected));
}

void Read(std::string_view name, const Json& json, bool& flag) {
    Require(json.is_boolean(), name, "true or false");
    flag = json.get<bool>();
}

void Read(std::string_view name, const Json& json, std::string& text) {
    Require(json.is_string(), name, "a text");
    text = json.get<std::string>();

    // For example, "remoteConfigUrl" must be https or point at this machine, "storePageUrl" may be
    // plain http, and "metricsKey" takes any text. An empty text passes under each name, since a
    // setting may be left out.
    const bool isHost = name.ends_with("Host") || name.ends_with("Hosts");
    if (text.empty() || !(isHost || name.ends_with("Url"))) return;
    Require(IsWebUrl(text), name, "an http or https address");
    // What the game requests itself, keys and the hashes that vouch for downloads included, goes over https. Pages
    // are only shown in the browser.
    if (!name.ends_with("PageUrl")) Require(IsSecureUrl(text), name, "an https address");
    if (isHost && text.ends_with('/')) text.pop_back();
}

void Read(std::string_view name, const Json& json, std::array<std::string, 3>& texts) {
    Require(json.is_array() && json.size() <= texts.size(), name, "a list of at most three addresses");
    // A shorter list leaves the remaining places empty. Each entry is checked under the list's own
    // name, whose ending "Hosts" brings in the host rules.
    for (std::size_t i = 0; i < json.size(); ++i) Read(name, json[i], texts[i]);
}

void Read(std::string_view name, const Json& json, std::map<std::string, std::string>& texts) {
    Require(json.is_object() && std::ranges::all_of(json, &Json::is_string), name, "an object of texts");
    json.get_to(texts);
}

Json ParseObject(std::string_view text) {
    Json json;
    try {
        json = engine::ReadJsonText(text);
    } catch (const engine::JsonError& error) {
        // Rethrown as SettingsError so that the catch in Load adds the path to syntax errors too.
        throw SettingsError(error.what());
    }
    if (!json.is_object()) throw SettingsError("expected one JSON object");
    return json;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    try {
        std::error_code error;
        const std::ifstream stream(file);
        // On some systems a folder opens as a stream without complaint, hence the second test; the
        // error_code overload keeps it from throwing.
        if (!stream || std::filesystem::is_directory(file, error)) throw SettingsError("cannot be read");
        std::ostringstream text;
        text << stream.rdbuf();
        return Parse(text.str());
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Settings Settings::Parse(std::string_view text) {
    Json json = ParseObject(text);
    Settings settings;
    ForEachField(settings, [&](const char* name, auto& field) {
        if (!json.contains(name)) return;
        Read(name, json[name], field);
        json.erase(name);
    });
    // What is still here matched no name in the list, so a misspelt "isSandbx" is reported, not
    // ignored. Dumping the key as JSON quotes and escapes it, which keeps the message to one line.
    if (!json.empty()) throw SettingsError(fmt::format("unknown setting {}", Json(json.begin().key()).dump()));
    return settings;
}

std::string Settings::ToJson() const {
    nlohmann::ordered_json json;  // in the order of the list
    ForEachField(*this, [&](const char* name, const auto& field) { json[name] = field; });
    return json.dump(2) + '\n';
}

}  // namespace platform
