#include <fmt/format.h>
#include <pthread.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "dev/command.hpp"
#include "dev/sandbox/sandbox.hpp"
#include "platform/desktop/desktop_device.hpp"

namespace dev {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    // Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, not an
    // error.
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
    bytes << file.rdbuf();
    return bytes.str();
}

/// By rename, because a script takes the file's appearing as the sign that the sandbox is ready.
void WriteSettings(const fs::path& path, const platform::Settings& settings) {
    const fs::path draft = fs::path(path) += ".tmp";
    // The flush forces the bytes out before the stream's state is tested, so a full disk is
    // noticed here. The temporary stream is closed before the rename below.
    if (!(std::ofstream(draft) << settings.ToJson() << std::flush))
        throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
    fs::rename(draft, path);
}

void LoadRemoteValues(Sandbox& sandbox, const fs::path& path) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object
    // either, so both cases end in the same error.
    const auto values = nlohmann::json::parse(ReadFile(path), nullptr, false);
    if (!values.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", path.string()));
    for (const auto& [key, value] : values.items())
        sandbox.SetRemoteValue(key, value.is_string() ? value.get<std::string>() : value.dump());
}

/// A folder, or a JSON object of paths to texts, which can hold what no folder can: `kitchens` beside
/// `kitchens/x.yaml`.
void PublishFolder(Sandbox& sandbox, const std::string& labelAndFolder, Sandbox::Listing listing) {
    // The first equals sign splits, so the path may hold others: "a=b=c" is label a and folder
    // b=c.
    const auto equals = labelAndFolder.find('=');
    if (equals == std::string::npos)
        throw std::runtime_error(fmt::format("\"{}\" is not LABEL=FOLDER", labelAndFolder));
    const fs::path folder = labelAndFolder.substr(equals + 1);
    std::map<std::string, std::string> files;
    if (fs::is_regular_file(folder)) {
        const auto listed = nlohmann::json::parse(ReadFile(folder), nullptr, false);
        if (!listed.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", folder.string()));
        // Throws if a value is not a string.
        listed.get_to(files);
    } else {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = ReadFile(entry);
    }
    sandbox.PublishLabel(labelAndFolder.substr(0, equals), files, listing);
}

/// The game offers ads only to a player whose address and time zone agree.
std::string CountryOfTimeZone() {
    return platform::SystemTimeZoneNames().standard == "+0330" ? "IR" : "US";
}

class SandboxCommand : public Command {
public:
    std::vector<Option> Options() override {
        return {{"--settings-out", &settingsOut, "Where to write settings that point the game here", true},
                {"--port", &port, "By default, any free one"},
                {"--country", &country, "What geolocation answers; by default it agrees with the time zone"},
                {"--config", &configFile, "A JSON object of remote values"},
                {"--label", &labels,
                 "LABEL=FOLDER: serves a folder shaped like content/ as a remote label; or LABEL=FILE, a JSON object "
                 "of paths to texts"},
                {"--misstated", &misstated, "LABEL=FOLDER as --label, listed with sums that its files do not have"},
                {"--catalogue", &catalogueFile, "A file whose bytes answer the catalogue, in place of the listing"},
                {"--fail", &faults, std::string(faultSyntax)}};
    }

    bool Run(const CommonOptions&) override {
        // Blocked before the server's threads exist, so that the signal comes to this one.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

        Sandbox sandbox(port);
        // Must come before WriteSettings, since a script may start the game as soon as the
        // settings exist.
        Prepare(sandbox);
        WriteSettings(settingsOut, sandbox.GameSettings());
        fmt::print("{}\n", nlohmann::json{{"url", sandbox.Url()}}.dump());
        // Piped output is buffered, and the wait below would otherwise hold the URL back until
        // exit.
        std::fflush(stdout);

        int signal = 0;
        // The sandbox stays alive on this stack frame during the wait and is destroyed on return.
        return sigwait(&stopSignals, &signal) == 0;
    }

private:
    void Prepare(Sandbox& sandbox) const {
        const std::string code = country.empty() ? CountryOfTimeZone() : country;
        sandbox.SetCountries({code, code, code});
        if (!configFile.empty()) LoadRemoteValues(sandbox, configFile);
        if (!catalogueFile.empty()) sandbox.ServeCatalogue(ReadFile(catalogueFile));
        for (const std::string& label : labels) PublishFolder(sandbox, label, Sandbox::Listing::asServed);
        for (const std::string& label : misstated) PublishFolder(sandbox, label, Sandbox::Listing::withWrongSums);
        for (const std::string& text : faults) {
            const auto [endpoint, fault] = ParseFault(text);
            sandbox.SetFault(endpoint, fault);
        }
    }

    std::string settingsOut, country, configFile, catalogueFile;
    // Zero lets the system pick a free port, which is why the URL is printed.
    int port = 0;
    std::vector<std::string> labels, misstated, faults;
};

const CommandRegistration<SandboxCommand> registration("sandbox",
                                                       "Serves the game's online services until it is stopped");

}  // namespace
}  // namespace dev
