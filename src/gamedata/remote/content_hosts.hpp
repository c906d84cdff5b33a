#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/scenes/run_long.hpp"
#include "gamedata/remote/remote_config_data.hpp"

struct ContentHosts_RemoteData {
    std::vector<std::string> urls;  // in order of preference

    void Describe(engine::Schema& schema);
};

/// The hosts of downloadable content. The one used last time serves until the first that answers has been found.
class ContentHosts_Remote : public RemoteConfigData<ContentHosts_RemoteData> {
public:
    /// The host in use.
    static const std::string& Url();
    /// Puts the host in use in place of every "_remoteUrl_".
    static std::string InternalIdTransformFunc(const std::string& locationId);

    void LoadData() override;

private:
    void EvaluateUrls();
    std::string LastUsedUrl() const;
    static void SetUrl(const std::string& url);

    bool isInitialized = false;
};

/// Pings hosts in turn until one answers within a second.
class ContentHostsEvaluator : public RunLong<ContentHostsEvaluator> {
public:
    using UrlHandler = std::function<void(const std::string& url)>;

    /// Abandons an evaluation that is under way.
    static void EvaluateUrls(const ContentHosts_RemoteData& data, UrlHandler onUrlFound);
    static bool IsEvaluating() { return Instance() && Instance()->evaluation.IsRunning(); }

private:
    engine::Routine Evaluate(std::vector<std::string> urls, UrlHandler onUrlFound);

    std::set<std::string> foundUrls;
    engine::RoutineHandle evaluation;
};
