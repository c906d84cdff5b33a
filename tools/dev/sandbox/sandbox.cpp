/*
 * Answers the game's web requests from an HTTP server on the loopback address, and lets the owner
 * of the Sandbox steer the answers. The nested Server keeps the shared state under one mutex,
 * which the handlers and the public methods that touch that state take in turn. The game's service
 * routes go through Serve, which records the request and applies the endpoint's fault; the payment
 * buttons, the plain pages and the control routes bypass it. Routes are registered before the
 * listener thread starts, and the destructor wakes delayed replies before it joins that thread.
 */
#include "dev/sandbox/sandbox.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <thread>

#include "dev/sandbox/pages.hpp"
#include "platform/crypto.hpp"
#include "platform/desktop/content_catalogue.hpp"
#include "platform/desktop/file_descriptor.hpp"

namespace dev {
namespace {

using httplib::Request;
using httplib::Response;
using Json = nlohmann::json;

constexpr const char* loopback = "127.0.0.1";
constexpr const char* sandboxKey = "sandbox";
constexpr std::string_view gatewayName = "Zarinpal";

// Text from a request can come back in a reply, so invalid UTF-8 is replaced here, where dump
// would otherwise throw.
void ReplyJson(Response& response, const Json& json) {
    response.set_content(json.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void ReplyHtml(Response& response, const std::string& html, int status = 200) {
    response.status = status;
    response.set_content(html, "text/html; charset=utf-8");
}

/// Promises the whole body, sends half of it and hangs up.
void HangUpHalfWay(Response& response) {
    // Taken out of the response, so that the provider below supplies the content instead. An empty
    // body has no half to send, and its reply stays as it is.
    const std::string body = std::exchange(response.body, {});
    if (body.empty()) return;
    response.set_content_provider(body.size(), "application/octet-stream",
                                  [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      // Of 11 bytes 5 go out, and the false makes the library drop
                                      // the connection short of the promised length.
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

/// The first group of `pattern` in a page, or nothing.
std::string FindIn(const httplib::Result& page, const std::string& pattern) {
    // A failed request counts as no match. The group is copied out as a string, since the match
    // only points into the page.
    std::smatch match;
    return page && std::regex_search(page->body, match, std::regex(pattern)) ? match.str(1) : "";
}

}  // namespace

// The routes capture `this`, so the object must stay at one address; Sandbox holds it by pointer.
class Sandbox::Server {
public:
    explicit Server(int port);
    ~Server();

    /// The caller holds the lock.
    void SetRemoteValue(const std::string& key, std::string text);

    // Set before the listener thread starts and left alone afterwards, so it is read without the
    // lock.
    std::string url;

    std::mutex mutex;  // guards everything below
    std::map<std::string, std::string> remoteValues;
    std::array<std::string, 3> countries{"US", "US", "US"};
    platform::ContentCatalogue catalogue;
    std::optional<std::string> catalogueReply;
    // Keyed by the SHA-256 of the bytes, so equal files share an entry. Publishing a label anew
    // does not remove its former files from here.
    std::map<std::string, std::string> filesByHash;
    PaymentLedger ledger;
    std::map<Endpoint, Fault> faults;
    std::vector<std::pair<Endpoint, std::string>> requests;
    // Counts damaged replies over all endpoints. The count modulo 8 picks the bit to flip in the
    // last byte: 0 flips the value 1, 3 flips 8, and 8 flips 1 again.
    int tampered = 0;
    // Kept open until the server goes, because connections to a closed port would be refused
    // instead of left waiting.
    std::vector<platform::FileDescriptor> silentSockets;

private:
    using Handler = httplib::Server::Handler;

    void ServeConfiguration();
    void ServeGeolocation();
    void ServeContent();
    void ServePayments();
    void ServeControls();

    /// A GET that is recorded, and that suffers the endpoint's fault.
    void Serve(Endpoint endpoint, const std::string& pattern, Handler handler);
    // Uses up one of the endpoint's faulty turns. The caller holds the lock.
    Fault TakeFault(Endpoint endpoint);
    Handler Locked(Handler handler);

    bool isStopping = false;
    std::condition_variable stopped;
    httplib::Server http;
    std::thread listener;
};

Sandbox::Server::Server(int port) {
    ServeConfiguration();
    ServeGeolocation();
    ServeContent();
    ServePayments();
    ServeControls();

    http.set_keep_alive_max_count(1);  // an idle connection would hold up the stop
    http.set_tcp_nodelay(true);
    // Request bodies may have up to 16 MiB.
    http.set_payload_max_length(16 << 20);
    // The default would let two sandboxes share a port.
    http.set_socket_options([](int socket) {
        const int on = 1;
        // Lets a fixed port be bound again while old connections of an earlier sandbox linger in
        // the system.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // bind_to_any_port returns the port or a negative number, but bind_to_port only tells success,
    // so its answer is brought to the same form.
    const int boundPort = port == 0 ? http.bind_to_any_port(loopback) : http.bind_to_port(loopback, port) ? port : -1;
    // This must come before the thread starts: the destructor that joins it does not run when the
    // constructor throws.
    if (boundPort < 0) throw std::runtime_error(fmt::format("The sandbox cannot listen on port {}", port));
    url = fmt::format("http://{}:{}", loopback, boundPort);

    listener = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();  // an earlier stop() would be lost
}

Sandbox::Server::~Server() {
    {
        // Under the lock, the flag cannot change between a delayed handler's look at it and its
        // sleep, so the wake-up is not missed.
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    stopped.notify_all();
    http.stop();
    // The listener returns once the library's workers have finished, so no handler is running when
    // the members are destroyed.
    listener.join();
}

// For routes that bypass Serve. The mutex is not recursive, so the handler must not call anything
// that locks it again.
Sandbox::Server::Handler Sandbox::Server::Locked(Handler handler) {
    return [this, handler = std::move(handler)](const Request& request, Response& response) {
        const std::lock_guard lock(mutex);
        handler(request, response);
    };
}

Fault Sandbox::Server::TakeFault(Endpoint endpoint) {
    // An endpoint without an entry gets a default Fault, which does nothing. With settle=500:3 the
    // count goes to 2, 1 and 0 over three requests, and the fourth gets an empty fault.
    Fault& fault = faults[endpoint];
    if (fault.times <= 0) return {};
    --fault.times;
    return fault;
}

void Sandbox::Server::Serve(Endpoint endpoint, const std::string& pattern, Handler handler) {
    http.Get(pattern, [this, endpoint, handler = std::move(handler)](const Request& request, Response& response) {
        using enum Fault::Kind;
        // A unique_lock, because the wait for a delay has to release it.
        std::unique_lock lock(mutex);
        // Recorded ahead of the fault, so requests that fail on purpose are listed too.
        requests.emplace_back(endpoint, request.target);

        const Fault fault = TakeFault(endpoint);
        if (fault.kind == ServerError) return ReplyHtml(response, pages::Message("Oops", "Failed as told."), 500);
        if (fault.kind == Garbage) return response.set_content("<{\"status\": tr\xff\xfe", "application/json");
        if (fault.kind == Refuse) return ReplyJson(response, {{"status", false}});

        handler(request, response);
        if (fault.kind == CutOff) HangUpHalfWay(response);
        // Damage on the way is not the same twice.
        if (fault.kind == Tamper && !response.body.empty()) response.body.back() ^= char(1 << (tampered++ % 8));
        // The handler has already had its effect. The wait gives up the mutex, so other requests
        // are answered meanwhile, and stopping the server cuts it short.
        if (fault.kind == Delay)
            stopped.wait_for(lock, std::chrono::duration<double>(fault.seconds), [this] { return isStopping; });
    });
}

void Sandbox::Server::ServeConfiguration() {
    Serve(Endpoint::RemoteConfig, "/config",
          [this](const Request&, Response& response) { ReplyJson(response, remoteValues); });
    // Needs no lock, since it reads nothing but the request.
    http.Get("/pages/(store|developer|social)", [](const Request& request, Response& response) {
        ReplyHtml(response,
                  pages::Message("Kitchora", fmt::format("The {} page would open here.", request.matches.str(1))));
    });
}

void Sandbox::Server::ServeGeolocation() {
    // Makes a handler that looks up the country at each request, so a change by SetCountries shows
    // in the next answer. Serve holds the lock while it runs.
    const auto country = [this](std::size_t service, const char* key) {
        return [=, this](const Request&, Response& response) { ReplyJson(response, {{key, countries[service]}}); };
    };
    Serve(Endpoint::Geo1, "/geo1/json", country(0, "country_code"));
    Serve(Endpoint::Geo2, "/geo2/json", country(1, "countryCode"));
    // Unlike the other two, this service turns away a request without the key that GameSettings
    // hands out.
    Serve(Endpoint::Geo3, "/geo3/ipgeo", [=](const Request& request, Response& response) {
        if (request.get_param_value("apiKey") == sandboxKey)
            country(2, "country_code2")(request, response);
        else
            response.status = 401;
    });
}

void Sandbox::Server::ServeContent() {
    Serve(Endpoint::Catalogue, "/catalogue", [this](const Request&, Response& response) {
        response.set_content(catalogueReply ? *catalogueReply : catalogue.ToJson(), "application/json");
    });
    // The pattern takes one slash or more before the hash, so a content host that ends in a slash
    // works as well.
    Serve(Endpoint::Content, "/content/+([0-9a-f]{64})", [this](const Request& request, Response& response) {
        if (const auto file = filesByHash.find(request.matches[1]); file != filesByHash.end())
            response.set_content(file->second, "application/octet-stream");
        else
            response.status = 404;
    });
}

void Sandbox::Server::ServePayments() {
    Serve(Endpoint::PaymentStart, R"(/payment/payment_start\.php)", [this](const Request& request, Response& response) {
        // A missing parameter reads as an empty string, which the check below turns down for the
        // user and the price.
        Payment payment{.userId = request.get_param_value("userid"),
                        .price = request.get_param_value("price"),
                        .displayName = request.get_param_value("displayname"),
                        .callback = request.get_param_value("callbackurl")};
        // The callback ends up as a link, so it may lead nowhere but to the game.
        if (payment.userId.empty() || payment.price.empty() || !payment.callback.starts_with("kitchora://"))
            return ReplyHtml(response, pages::Message("Not a payment", "The game did not make this address."), 400);
        ReplyHtml(response, pages::Checkout(ledger.Start(std::move(payment))));
    });
    http.Post(
        "/payment/(pay|cancel)", Locked([this](const Request& request, Response& response) {
            // As the first decision stands, pressing Cancel on a paid payment shows the paid page
            // again.
            if (const Payment* payment = ledger.Decide(request.get_param_value("token"), request.matches[1] == "pay"))
                ReplyHtml(response, pages::Outcome(*payment));
            else
                ReplyHtml(response, pages::Message("Unknown payment", "Start again from the game."), 404);
        }));

    Serve(Endpoint::Pending, R"(/payment/payment_pending\.php)", [this](const Request& request, Response& response) {
        Json data = Json::array();
        for (const Payment& payment : ledger.PendingOf(request.get_param_value("userid")))
            data.push_back({{"user_callback", payment.callback}, {"payment_token", payment.token}});
        ReplyJson(response, {{"status", true}, {"data", data}});
    });

    Serve(Endpoint::Settle, R"(/payment/settle\.php)", [this](const Request& request, Response& response) {
        const auto value = [&](const char* key) { return request.get_param_value(key); };
        // The desktop store has no server to ask, so its receipts are known by their form.
        const bool isGood = value("store") == gatewayName
                                ? ledger.Settle(value("receipt"), value("userid"), value("pkg"), value("price"))
                                : value("receipt").starts_with("sandbox-") && !value("pkg").empty();
        // A receipt that is turned down still gets status 200, just like the Refuse fault; the
        // JSON alone tells.
        ReplyJson(response, {{"status", isGood}});
    });
}

void Sandbox::Server::ServeControls() {
    // Read as they stand: curl labels a body as a form, and the server would then take it apart and limit it.
    const auto put = [this](const char* pattern, const std::function<void(const Request&, const std::string&)>& apply) {
        // Copies `apply` into the handler, which outlives this call and its arguments.
        http.Put(pattern, [=, this](const Request& request, Response& response, const httplib::ContentReader& read) {
            std::string body;
            // The body is read before the lock is taken, so a slow upload holds up nobody else.
            read([&](const char* bytes, std::size_t size) { return body.append(bytes, size), true; });
            try {
                const std::lock_guard lock(mutex);
                apply(request, body);
            } catch (const std::invalid_argument& error) {
                response.status = 400;
                response.set_content(fmt::format("{}\n", error.what()), "text/plain");
            }
        });
    };
    put("/sandbox/fault", [this](const Request&, const std::string& body) {
        const auto [endpoint, fault] = ParseFault(body);
        // Replaces the earlier fault together with what was left of its count.
        faults[endpoint] = fault;
    });
    put("/sandbox/config/(.+)",
        [this](const Request& request, const std::string& body) { SetRemoteValue(request.matches[1], body); });

    http.Get("/sandbox/requests", Locked([this](const Request&, Response& response) {
                 std::string lines;
                 for (const auto& [endpoint, target] : requests) lines += target + '\n';
                 response.set_content(lines, "text/plain");
             }));
}

void Sandbox::Server::SetRemoteValue(const std::string& key, std::string text) {
    constexpr std::string_view placeholder = "{sandbox}";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), url);
    remoteValues[key] = std::move(text);
}

Sandbox::Sandbox(int port) : server(std::make_unique<Server>(port)) {}

// Defined here because unique_ptr needs the complete Server to delete it.
Sandbox::~Sandbox() = default;

const std::string& Sandbox::Url() const {
    return server->url;
}

// These addresses must agree with the routes that the Server registers, and the geolocation key
// with the one its third service checks.
platform::Settings Sandbox::GameSettings() const {
    platform::Settings settings;
    settings.paymentHost = Url();
    settings.geolocationHosts = {Url() + "/geo1", Url() + "/geo2", Url() + "/geo3"};
    settings.remoteConfigUrl = Url() + "/config";
    settings.contentCatalogueUrl = Url() + "/catalogue";
    settings.geolocationKey = settings.metricsKey = settings.attributionKey = sandboxKey;
    settings.adKeys = {{"Adivery", sandboxKey}, {"Tapsell", sandboxKey}, {"AppLovin", sandboxKey}};
    settings.storePageUrl = Url() + "/pages/store";
    settings.developerPageUrl = Url() + "/pages/developer";
    settings.socialPageUrl = Url() + "/pages/social";
    settings.isSandbox = true;
    return settings;
}

void Sandbox::SetRemoteValue(const std::string& key, const std::string& text) {
    const std::lock_guard lock(server->mutex);
    server->SetRemoteValue(key, text);
}

void Sandbox::SetCountries(const std::array<std::string, 3>& codes) {
    const std::lock_guard lock(server->mutex);
    server->countries = codes;
}

void Sandbox::PublishLabel(const std::string& label, const std::map<std::string, std::string>& files, Listing listing) {
    const std::lock_guard lock(server->mutex);
    auto& listed = server->catalogue.labels[label];
    // Publishing replaces the label's whole list and does not add to it.
    listed.clear();
    for (const auto& [path, bytes] : files) {
        const std::string hash = platform::Sha256Hex(bytes);
        // The wrong sum is a well-formed digest of other bytes. The address keeps the true hash,
        // so the download succeeds and only the comparison of sums can fail.
        const std::string sum = listing == Listing::asServed ? hash : platform::Sha256Hex(bytes + "?");
        listed.push_back({path, "_remoteUrl_/" + hash, std::ssize(bytes), sum});
        server->filesByHash[hash] = bytes;
    }
}

void Sandbox::ServeCatalogue(std::string bytes) {
    const std::lock_guard lock(server->mutex);
    server->catalogueReply = std::move(bytes);
}

std::string Sandbox::SilentHost() {
    // The system completes connections to a listening socket by itself. As nobody accepts them, a
    // client connects and then waits for a reply.
    platform::FileDescriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address asks for port 0, so the system picks a free one and getsockname reads it back.
    if (bind(listener.Number(), generic, size) != 0 || listen(listener.Number(), SOMAXCONN) != 0 ||
        getsockname(listener.Number(), generic, &size) != 0)
        throw std::runtime_error("The sandbox cannot open a silent port");

    const std::lock_guard lock(server->mutex);
    server->silentSockets.push_back(std::move(listener));
    return fmt::format("http://{}:{}", loopback, ntohs(address.sin_port));
}

void Sandbox::SetFault(Endpoint endpoint, Fault fault) {
    const std::lock_guard lock(server->mutex);
    server->faults[endpoint] = fault;
}

std::string Sandbox::VisitPaymentPage(const std::string& url, bool pressesPay) {
    // The slash keeps port 80801 from passing for port 8080. The lock is not taken here, since the
    // handlers that answer the requests below need it.
    if (!url.starts_with(Url() + '/')) return {};
    httplib::Client browser(Url());
    // Sends the address as it was given, without encoding it a second time.
    browser.set_url_encode(false);
    const std::string action =
        FindIn(browser.Get(url.substr(Url().size())),
               fmt::format(R"re(formaction="(/payment/{}[^"]*)")re", pressesPay ? "pay" : "cancel"));
    // The token is in the query of the action, so the body can be empty. A page without the button
    // ends the visit here.
    return action.empty() ? "" : FindIn(browser.Post(action, "", "text/plain"), R"re(<a href="([^"]*)")re");
}

std::vector<Payment> Sandbox::Payments() const {
    const std::lock_guard lock(server->mutex);
    // Returns a copy, which stays valid while handlers go on changing the ledger.
    return server->ledger.All();
}

std::vector<std::string> Sandbox::Requests(Endpoint endpoint) const {
    const std::lock_guard lock(server->mutex);
    std::vector<std::string> targets;
    for (const auto& [asked, target] : server->requests)
        if (asked == endpoint) targets.push_back(target);
    return targets;
}

}  // namespace dev
