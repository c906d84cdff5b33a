/*
 * Picks the host that downloads come from and writes it into content addresses. Loading the record
 * first puts last run's host in use, or failing that the first secure one listed, and then starts
 * a coroutine that pings the listed hosts in order. The first to answer goes through SetUrl into a
 * shared slot, which Url and InternalIdTransformFunc read, and into the prefs for the next run.
 */
#include "gamedata/remote/content_hosts.hpp"

#include <algorithm>

#include "belko_assets/logging/type_based_logger.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "platform/network.hpp"
#include "platform/url.hpp"

namespace {

const engine::Registration<ContentHosts_Remote> registration;

constexpr std::string_view placeholder = "_remoteUrl_";
constexpr double patience = 1;  // seconds for each host

struct HostInUse {
    std::string url;
};

const PrefString lastUsedHost{"lastUsedHost"};

void Log(std::string_view message) {
    BelkoAssets::Utilities::TypeBasedLogger::Log<ContentHostsEvaluator>(message);
}

}  // namespace

void ContentHosts_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("urls", urls);
}

const std::string& ContentHosts_Remote::Url() {
    return engine::Slot<HostInUse>().url;
}

std::string ContentHosts_Remote::InternalIdTransformFunc(const std::string& locationId) {
    std::string address = locationId;
    // The search resumes behind the inserted host, so a host that itself contained the placeholder
    // could not keep the loop going forever.
    for (auto at = address.find(placeholder); at != address.npos; at = address.find(placeholder, at + Url().size()))
        address.replace(at, placeholder.size(), Url());
    return address;
}

void ContentHosts_Remote::LoadData() {
    RemoteConfigData::LoadData();
    // The exchange lets a repeated load evaluate again without adding a second handler.
    if (!std::exchange(isInitialized, true)) Fetched().Add(this, &ContentHosts_Remote::EvaluateUrls);
    EvaluateUrls();
}

void ContentHosts_Remote::EvaluateUrls() {
    // Set before any ping, so that Url has an answer during the wait and keeps it if no host
    // replies.
    SetUrl(LastUsedUrl());
    ContentHostsEvaluator::EvaluateUrls(Data(), SetUrl);
}

std::string ContentHosts_Remote::LastUsedUrl() const {
    // A run that knew no host has stored an empty text.
    if (const std::string stored = lastUsedHost; platform::IsSecureUrl(stored)) return stored;
    const auto first = std::ranges::find_if(Data().urls, platform::IsSecureUrl);
    return first == Data().urls.end() ? "" : *first;
}

void ContentHosts_Remote::SetUrl(const std::string& url) {
    engine::Slot<HostInUse>().url = url;
    lastUsedHost = url;
}

// Stopping the old routine first keeps a late reply to it from overriding the new result. The
// evaluator is reused, and with it the hosts already found.
void ContentHostsEvaluator::EvaluateUrls(const ContentHosts_RemoteData& data, UrlHandler onUrlFound) {
    auto& evaluator = Instance() ? *Instance() : engine::CreateKept<ContentHostsEvaluator>("ContentHostsEvaluator");
    evaluator.evaluation.Stop();
    evaluator.evaluation = evaluator.StartRoutine(evaluator.Evaluate(data.urls, std::move(onUrlFound)));
}

// The list is taken by value because the coroutine outlives the call that started it.
engine::Routine ContentHostsEvaluator::Evaluate(std::vector<std::string> urls, UrlHandler onUrlFound) {
    for (std::size_t i = 0; i < urls.size(); ++i) {
        const std::string& url = urls[i];
        Log(fmt::format("Evaulating url #{}: {}", i, url));
        if (foundUrls.contains(url)) {
            Log(fmt::format("url {} online (previously checked), applying...", url));
            co_return onUrlFound(url);
        }

        // An insecure address is never pinged: it gets -1 at once, which counts as not online,
        // while 0 milliseconds counts as an answer.
        const auto ping = platform::IsSecureUrl(url) ? platform::Net().Ping(url) : platform::Task<int>::Completed(-1);
        const double start = engine::Time::Now();
        co_await engine::Until([&] { return ping.IsDone() || engine::Time::Now() - start > patience; });

        const int milliseconds = ping.Succeeded() ? ping.Result() : -1;
        if (milliseconds >= 0) {
            Log(fmt::format("url {} online with time: {}, applying...", url, milliseconds));
            foundUrls.insert(url);
            co_return onUrlFound(url);
        }
        Log(fmt::format("url {} not online, time: {}", url, milliseconds));
    }
}
