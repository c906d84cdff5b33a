#include "platform/desktop/curl_network.hpp"

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "platform/device.hpp"
#include "platform/settings.hpp"
#include "platform/url.hpp"

namespace platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr long stallSeconds = 15;
constexpr int maxRedirects = 5;
/// curl reads one buffer a pass, so a fast download gets more passes, within this share of a frame.
constexpr milliseconds frameBudget(2);

bool HasOutsideInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

struct CurlNetwork::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

struct CurlNetwork::Transfer {
    ~Transfer() { curl_easy_cleanup(easy); }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.reply.body;
        if (size > transfer.request.maxReplySize - body.size()) return 0;
        body.append(bytes, size);
        if (transfer.request.onProgress) transfer.request.onProgress(body.size());
        return size;
    }

    void Fail(std::string error) {
        reply = {.error = std::move(error)};
        hasEnded = true;
    }

    /// Ends it, unless the reply is a redirect that it may follow; then the request is pointed at the new address.
    /// One that it may not follow is the answer, with the reason in place of the status.
    void Finish(CURLcode code) {
        if (code != CURLE_OK) return Fail(code == CURLE_WRITE_ERROR ? "Reply too large" : curl_easy_strerror(code));
        long status = 0;
        curl_off_t microseconds = 0;
        const char* location = nullptr;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_TOTAL_TIME_T, &microseconds);
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        elapsed += milliseconds(microseconds / 1000);
        reply.error = fmt::format("HTTP {}", status);
        if (status / 100 == 3 && location) {
            if (++redirects > maxRedirects) {
                reply.error = "Too many redirects";
            } else if (const auto refusal = RefusalOfRedirect(request.url, location); !refusal.empty()) {
                reply.error = fmt::format("{}, and a redirect led to {}", refusal, WithoutQuery(location));
            } else {
                request.url = location;
                reply.body.clear();
                return;
            }
        }

        reply.status = static_cast<int>(status);
        reply.milliseconds = static_cast<int>(elapsed.count());
        reply.result = status / 100 == 2 ? HttpResult::Success : HttpResult::ProtocolError;
        if (reply.result == HttpResult::Success) reply.error.clear();
        hasEnded = true;
    }

    HttpRequest request;
    std::function<void(HttpReply)> onReply;
    HttpReply reply;
    CURL* easy = nullptr;
    bool hasEnded = false;
    int redirects = 0;
    milliseconds elapsed{};  // over the redirects before this one
    steady_clock::time_point deadline{};
};

CurlNetwork::CurlNetwork(std::function<bool()> isReachable) : isReachable(std::move(isReachable)) {}

CurlNetwork::~CurlNetwork() {
    for (const auto& transfer : transfers)
        if (transfer->easy) curl_multi_remove_handle(session->multi, transfer->easy);
}

void CurlNetwork::Send(HttpRequest request, std::function<void(HttpReply)> onReply) {
    Transfer& transfer = *transfers.emplace_back(std::make_unique<Transfer>());
    transfer.request = std::move(request);
    transfer.onReply = std::move(onReply);
    transfer.deadline = steady_clock::now() + milliseconds(static_cast<long>(transfer.request.timeout * 1000));
    if (auto refusal = RefusalOf(transfer.request.url); !refusal.empty())
        transfer.Fail(std::move(refusal));
    else
        Start(transfer);
}

void CurlNetwork::Start(Transfer& transfer) {
    if (!session) session = std::make_unique<Session>();
    const HttpRequest& request = transfer.request;
    curl_easy_cleanup(transfer.easy);
    CURL* easy = transfer.easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, fmt::format("Kitchora/{}", appVersion).c_str());
    curl_easy_setopt(easy, CURLOPT_NOBODY, long{request.headersOnly});
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L << 10);

    // Redirects are followed here, each as a request of its own, so that the rules of its address and the proxy
    // hold for it: curl would keep those of the first.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    if (IsLoopbackUrl(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");

    // What is left of the time of the whole exchange; at least a millisecond, as 0 would be none.
    const auto timeLeft = std::chrono::ceil<milliseconds>(transfer.deadline - steady_clock::now());
    if (request.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(timeLeft.count(), 1));
    // A long exchange ends at a stall too, well before its deadline.
    if (request.timeout <= 0 || request.timeout > stallSeconds) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, stallSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    }
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Or a time-out would wait, inside the frame, for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    if (curl_multi_add_handle(session->multi, easy) != CURLM_OK) transfer.Fail("Cannot start a request");
}

void CurlNetwork::Advance() {
    int count = 0;
    curl_multi_perform(session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &count)) {
        Transfer& transfer = **std::ranges::find(transfers, message->easy_handle, &Transfer::easy);
        transfer.Finish(message->data.result);
        curl_multi_remove_handle(session->multi, transfer.easy);
        if (!transfer.hasEnded) Start(transfer);  // redirected
    }
}

void CurlNetwork::Update(milliseconds patience) {
    if (transfers.empty()) return;

    const auto start = steady_clock::now();
    const auto elapsed = [&] { return std::chrono::duration_cast<milliseconds>(steady_clock::now() - start); };
    const auto isBusy = [&] { return !std::ranges::all_of(transfers, &Transfer::hasEnded); };
    for (int ready = 1; isBusy() && (elapsed() < patience || (ready > 0 && elapsed() < frameBudget));) {
        Advance();
        const auto wait = std::max(patience - elapsed(), milliseconds(0));
        if (isBusy()) curl_multi_poll(session->multi, nullptr, 0, static_cast<int>(wait.count()), &ready);
    }

    // Taken out first: an answer may send the next request.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : transfers)
        if (transfer->hasEnded) ended.push_back(std::move(transfer));
    std::erase(transfers, nullptr);
    for (const auto& transfer : ended) transfer->onReply(std::move(transfer->reply));
}

bool CanReachHosts(const Settings& settings) {
    std::vector<std::string_view> hosts{settings.paymentHost, settings.remoteConfigUrl, settings.contentCatalogueUrl};
    hosts.insert(hosts.end(), settings.geolocationHosts.begin(), settings.geolocationHosts.end());
    std::erase(hosts, "");
    return !hosts.empty() && (std::ranges::any_of(hosts, IsLoopbackUrl) || HasOutsideInterface());
}

}  // namespace platform
