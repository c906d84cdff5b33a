/*
 * Runs the platform's network side against a local sandbox and small servers, and checks what the
 * game sees when a host answers, fails, redirects or stays silent. The fixture owns the sandbox
 * and boots the platform with its settings. A test then sets a fault or publishes content, starts
 * an operation through Net, Remote or Delivery, and lets Finish carry it to its end. Booting again
 * stands for a restart, after which content kept from the earlier boot is found again. Redirects
 * come from a server with its own thread, whose records are shared with the test under a mutex.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/socket.h>

#include <mutex>
#include <thread>

#include "dev/sandbox/sandbox.hpp"
#include "engine/data/content.hpp"
#include "platform/desktop/file_descriptor.hpp"
#include "platform/url.hpp"
#include "platform_run.hpp"

namespace platform {
namespace {

using dev::Endpoint;
using testing::HasSubstr;
using enum dev::Fault::Kind;

class Online : public PlatformRun {
protected:
    void SetUp() override { Boot(sandbox.GameSettings()); }

    // Starts the platform afresh with the sandbox as content host. The rewrite has to be in place
    // before Initialize, which may already ask for content. It drops what precedes the first
    // slash, so "a/b/c" becomes the content host followed by "/b/c"; an id without a slash would
    // make substr throw.
    void BootWithContent() {
        Boot(sandbox.GameSettings());
        Delivery().SetLocationRewrite(
            [this](const std::string& id) { return sandbox.ContentHost() + id.substr(id.find('/')); });
        Finish(Delivery().Initialize());
    }

    // Gives the bytes still to be fetched for a label, so 0 once it is held completely, and also
    // when there is no catalogue to list it.
    std::int64_t SizeOf(std::string_view label) { return Finish(Delivery().GetDownloadSize(label)).Result(); }
    std::string Body(const std::string& target) { return Finish(Net().Get(sandbox.Url() + target, 10)).Result().body; }

    dev::Sandbox sandbox;
};

TEST_F(Online, RequestsReportEachKindOfFailure) {
    const std::string url = sandbox.Url() + "/geo1/json";
    // A server error still carries its status, while a reply that breaks off or comes too late is
    // a connection error with status 0.
    struct {
        dev::Fault::Kind fault;
        HttpResult result;
        int status;
    } const cases[] = {{None, HttpResult::Success, 200},
                       {ServerError, HttpResult::ProtocolError, 500},
                       {CutOff, HttpResult::ConnectionError, 0},
                       {Delay, HttpResult::ConnectionError, 0}};
    for (const auto& [fault, result, status] : cases) {
        sandbox.SetFault(Endpoint::Geo1, {fault});
        // Only the delayed case gets the short limit of 0.1 seconds, so that it runs out quickly;
        // the others have ample time and fail, if at all, by their fault.
        const auto reply = Finish(Net().Get(url, fault == Delay ? 0.1f : 10));
        EXPECT_EQ(reply.Succeeded(), fault == None);
        EXPECT_EQ(reply.Result().result, result);
        EXPECT_EQ(reply.Result().status, status);
    }
    EXPECT_FALSE(Finish(Net().Get("file:///etc/passwd", 10)).Succeeded());
    const auto plain = Finish(Net().Get("http://geo.example/json", 10));
    EXPECT_EQ(plain.Result().error, "Plain http is only for this machine");
}

TEST_F(Online, ASilentHostHoldsUpNoFrameAndAnyAnswerIsAPing) {
    auto options = DesktopOptions::Simulated(folder.Path());
    options.waitsForNetwork = false;
    Boot(options);
    // This ping is left open on purpose. The two below finish while it waits, and the thousand
    // steps then pass without completing it.
    const auto silent = Net().Ping(sandbox.SilentHost());
    EXPECT_GE(Finish(Net().Ping(sandbox.ContentHost())).Result(), 0);
    // An address that cannot be asked still completes the ping, with -1 in place of a time.
    EXPECT_EQ(Finish(Net().Ping("not an address")).Result(), -1);
    for (int frame = 0; frame < 1000; ++frame) Step();
    EXPECT_FALSE(silent.IsDone());
}

TEST_F(Online, WithNoHostsTheGameIsOffline) {
    EXPECT_TRUE(Net().IsReachable());
    Boot();
    EXPECT_FALSE(Net().IsReachable());
    // Without hosts a fetch fails, yet initialising the content succeeds, so starting offline is
    // no error.
    EXPECT_FALSE(Finish(Remote().Fetch()).Succeeded());
    EXPECT_TRUE(Finish(Delivery().Initialize()).Succeeded());
    EXPECT_EQ(SizeOf("kitchens/pizzeria"), 0);
}

TEST_F(Online, OnlyWebPagesReachTheBrowser) {
    std::vector<std::string> opened;
    auto options = DesktopOptions::Simulated(folder.Path());
    // The comma records the address and then returns true. The list is captured by reference and
    // is read again after the calls.
    options.browser = [&](const std::string& url) { return opened.push_back(url), true; };
    Boot(options);
    EXPECT_TRUE(OpenUrl("https://a.example/?id=1"));
    // The browser callback would have returned true, so the false shows that the address was
    // turned away before reaching it.
    EXPECT_FALSE(OpenUrl("file:///bin/sh"));
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?id=1"));
}

TEST_F(Online, RemoteValuesShowOnActivationAndSurviveBadFetches) {
    sandbox.SetRemoteValue("energy", R"({"period": 5})");
    ASSERT_TRUE(Finish(Remote().Fetch()).Succeeded());
    // A fetched value is only held ready; reading it gives an empty text until Activate puts it in
    // place.
    EXPECT_EQ(Remote().GetString("energy"), "");
    EXPECT_TRUE(Remote().Activate());

    for (const auto fault : {ServerError, Garbage, CutOff}) {
        // The fault applies to one request. It is used up by the fetch below, so the oversized
        // reply after the loop arrives undisturbed.
        sandbox.SetFault(Endpoint::RemoteConfig, {fault, 1});
        EXPECT_FALSE(Finish(Remote().Fetch()).Succeeded());
    }
    sandbox.SetRemoteValue("energy", std::string(5 << 20, 'x'));
    EXPECT_EQ(Finish(Remote().Fetch()).Error(), sandbox.Url() + "/config: Reply too large");
    // None of the failed fetches left anything to activate, and the value from the first one stays
    // in force.
    EXPECT_FALSE(Remote().Activate());
    EXPECT_EQ(Remote().GetString("energy"), R"({"period": 5})");
}

/// Answers on a loopback port: a path with a redirect set for it with that redirect, any other with the path itself.
class Redirector {
public:
    Redirector() {
        http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's threads while the test adds redirects and reads the
            // record, so both are touched only under the lock.
            const std::lock_guard lock(mutex);
            // The path is kept without its query, so the test below can look for "/far-end"
            // whatever followed it.
            requested.push_back(request.path);
            if (const auto to = redirects.find(request.path); to != redirects.end())
                response.set_redirect(to->second);
            else
                response.set_content(request.path, "text/plain");
        });
        http.set_keep_alive_max_count(1);  // an idle connection would hold up the stop
        // Binding comes before the thread starts, so the port is known when the constructor ends.
        // The wait below makes sure the server is running before anyone sends a request or stops
        // it.
        port = http.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    // Stopping ends the listening call, which lets the join return. Without the join the thread
    // would be destroyed while joinable, and that terminates the program.
    ~Redirector() {
        http.stop();
        listener.join();
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }
    void Redirect(const std::string& path, const std::string& to) {
        const std::lock_guard lock(mutex);
        redirects[path] = to;
    }
    // Returns a copy, so the caller can go through it without holding the lock.
    std::vector<std::string> Requested() {
        const std::lock_guard lock(mutex);
        return requested;
    }

private:
    httplib::Server http;
    std::thread listener;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::string> redirects;
    std::vector<std::string> requested;
};

/// An address that the game counts as far from this machine, and that the system still delivers to a port of this
/// one: so that a redirect that is wrongly followed goes nowhere else.
std::string FarStandIn(std::string_view url) {
    return fmt::format("{}://0.0.0.0{}", url.substr(0, url.find(':')), url.substr(url.rfind(':')));
}

TEST_F(Online, ARedirectIsFollowedOnlyWhereAFirstRequestMayGo) {
    Redirector server;
    const std::string far = FarStandIn(server.Url());
    server.Redirect("/near", fmt::format("http://localhost{}/end", server.Url().substr(server.Url().rfind(':'))));
    server.Redirect("/relative", "/end");
    server.Redirect("/far", far + "/far-end?key=secret");
    server.Redirect("/file", "file:///etc/passwd");
    server.Redirect("/loop", "/loop");
    // The outcome is the body on success and the error otherwise. The message for "/far" ends
    // before the question mark, so the key in the query does not reach the error text.
    const std::pair<std::string, std::string> cases[] = {
        {"/near", "/end"},
        {"/relative", "/end"},
        {"/far", "Plain http is only for this machine, and a redirect led to " + far + "/far-end"},
        {"/file", "Not an http or https address, and a redirect led to file:///etc/passwd"},
        {"/loop", "Too many redirects"},
    };
    for (const auto& [path, outcome] : cases) {
        const auto reply = Finish(Net().Get(server.Url() + path, 10)).Result();
        EXPECT_EQ(reply.result == HttpResult::Success ? reply.body : reply.error, outcome) << path;
        EXPECT_EQ(reply.status, reply.result == HttpResult::Success ? 200 : 302) << "the host did answer: " << path;
    }
    const auto requested = server.Requested();
    EXPECT_THAT(requested, testing::Not(testing::Contains("/far-end"))) << "refused before it was sent";
    // The first request and five followed redirects make six; the next redirect is refused.
    EXPECT_EQ(std::ranges::count(requested, "/loop"), 6);
}

/// Sets an environment variable, or takes it away, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        // The old value is copied, since the pointer from getenv may not survive the setenv below.
        // An empty optional means that the variable did not exist, which differs from one set to
        // an empty text.
        if (const char* had = std::getenv(name)) previous = had;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name has to outlive the object, as a literal does.
    const char* name;
    std::optional<std::string> previous;
};

TEST_F(Online, ARedirectAwayFromThisMachineTakesTheProxyAsAnyFarRequestDoes) {
    // A proxy that takes connections and never answers; what was sent to it is read at the end.
    const FileDescriptor proxy(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Port 0 leaves the choice of a free port to the system; the number is read back into this
    // structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(
        bind(proxy.Number(), generic, size) | listen(proxy.Number(), 4) | getsockname(proxy.Number(), generic, &size),
        0);
    const std::string proxyUrl = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    // A null value removes a variable for the time being. The last three are cleared so that the
    // surrounding environment can neither replace the proxy nor exempt a host from it.
    const ScopedVariable variables[] = {{"http_proxy", proxyUrl.c_str()},
                                        {"https_proxy", proxyUrl.c_str()},
                                        {"HTTPS_PROXY", nullptr},
                                        {"no_proxy", nullptr},
                                        {"NO_PROXY", nullptr}};
    Redirector server;
    const std::string far = FarStandIn(proxyUrl);
    // Cutting off the four letters of "http" turns the address into an https one, which a redirect
    // may lead to on a far host.
    server.Redirect("/away", "https" + far.substr(4) + "/secure");

    // The proxy never replies, so this request can only run out of time; one second keeps the wait
    // short.
    EXPECT_FALSE(Finish(Net().Get(server.Url() + "/away", 1)).Succeeded());
    EXPECT_THAT(server.Requested(), testing::ElementsAre("/away")) << "this machine is asked without the proxy";
    // The connection has been queued since the request was made. Being non-blocking, it lets recv
    // return at once even if nothing was sent.
    const FileDescriptor connection(accept4(proxy.Number(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    std::string sent(200, '\0');
    // A failed recv returns -1, which is raised to 0 and leaves an empty text for the check below
    // to reject.
    sent.resize(std::max<ssize_t>(recv(connection.Number(), sent.data(), sent.size(), 0), 0));
    EXPECT_THAT(sent, testing::StartsWith(fmt::format("CONNECT 0.0.0.0:{} ", ntohs(address.sin_port))));
}

TEST_F(Online, ALabelIsUsableOnceItHasArrivedWholeAndStaysSoOffline) {
    sandbox.PublishLabel("picnic", {{"scenes/picnic.yaml", "name: Picnic"}, {"scenes/park.yaml", "name: Park"}});
    BootWithContent();
    // A damaged file is asked for once more at once.
    for (const auto fault : {CutOff, Tamper, ServerError}) {
        // Tampering has to hit twice, because the second attempt would otherwise repair the file
        // and the download would succeed.
        sandbox.SetFault(Endpoint::Content, {fault, fault == Tamper ? 2 : 1});
        EXPECT_FALSE(Finish(Delivery().Download("picnic")).Succeeded());
        // The two files hold 12 and 10 bytes. The full 22 remain due after a failure, so a partly
        // fetched label does not count.
        EXPECT_EQ(SizeOf("picnic"), 22);
        EXPECT_FALSE(engine::Content::Has("scenes/picnic"));
    }

    // Stepping by hand catches the download under way. The loop below also ends when the operation
    // does, so an early failure cannot keep it turning.
    const auto download = Delivery().Download("picnic");
    while (download.Progress() == 0 && !download.IsDone()) Step();
    EXPECT_LT(download.Progress(), 1);
    EXPECT_TRUE(Finish(download).Succeeded());
    EXPECT_TRUE(engine::Content::Has("scenes/picnic"));
    Delivery().ConfirmMounted();  // as the game does once it has shown a scene with it

    // This fault has no count and also meets the catalogue request of the next boot, so the label
    // can only come from what was stored before.
    sandbox.SetFault(Endpoint::Catalogue, {ServerError});
    BootWithContent();
    EXPECT_EQ(SizeOf("picnic"), 0);
    EXPECT_TRUE(engine::Content::Has("scenes/park"));
}

TEST_F(Online, AChangedLabelReplacesItsOldFiles) {
    sandbox.PublishLabel("picnic", {{"scenes/picnic.yaml", "name: Old"}});
    BootWithContent();
    Finish(Delivery().Download("picnic"));

    // Old and new text are both 9 bytes long, so the change cannot be noticed by size.
    sandbox.PublishLabel("picnic", {{"scenes/picnic.yaml", "name: New"}});
    BootWithContent();
    EXPECT_EQ(SizeOf("picnic"), 9);
    // The new version has not been downloaded yet, so a file of this name anywhere in the folder
    // would be the old one.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().filename(), "picnic.yaml");
}

TEST_F(Online, TheSandboxSettlesOnlyWhatWasPaidFor) {
    const std::string start = sandbox.Url() + "/payment/payment_start.php?userid=abc12&price=250&callbackurl=" +
                              EscapeUrl("kitchora://payment/gems");
    // Giving up and paying lead back to the same address, so the return alone does not tell
    // whether money was paid. The visits fill the payment list in this order, which the two tokens
    // below rely on.
    EXPECT_EQ(sandbox.VisitPaymentPage(start, false), "kitchora://payment/gems");
    EXPECT_EQ(sandbox.VisitPaymentPage(start, true), "kitchora://payment/gems");
    const std::string cancelled = sandbox.Payments().at(0).token, paid = sandbox.Payments().at(1).token;

    const auto pending = [&](const std::string& user) { return Body("/payment/payment_pending.php?userid=" + user); };
    const auto settles = [&](const std::string& token, const std::string& order) {
        return Body("/payment/settle.php?store=Zarinpal&userid=abc12&receipt=" + token + order) == R"({"status":true})";
    };
    EXPECT_THAT(pending("abc12"), testing::AllOf(HasSubstr(paid), Not(HasSubstr(cancelled))));
    EXPECT_THAT(pending("other"), Not(HasSubstr(paid)));
    // The refusals come first on purpose: a wrong package or price must not use up the payment,
    // which still settles afterwards with the right ones. Settling then takes it off the pending
    // list.
    EXPECT_FALSE(settles(cancelled, "&pkg=gems&price=250"));
    EXPECT_FALSE(settles(paid, "&pkg=chest&price=250"));
    EXPECT_FALSE(settles(paid, "&pkg=gems&price=25"));
    EXPECT_TRUE(settles(paid, "&pkg=gems&price=250"));
    EXPECT_THAT(pending("abc12"), Not(HasSubstr(paid)));
    EXPECT_EQ(sandbox.Url() + sandbox.Requests(Endpoint::PaymentStart).at(0), start);
}

TEST_F(Online, TheSandboxEchoesNoMarkupAndLinksOnlyToTheGame) {
    // The price decodes to <b> and the display name to <script>, so the page has to show both in
    // escaped form.
    const std::string start = "/payment/payment_start.php?userid=a&price=%3cb%3e&displayname=%3cscript%3e&callbackurl=";
    EXPECT_THAT(Body(start + "kitchora://payment/x"),
                testing::AllOf(HasSubstr("&#60;script&#62;"), Not(HasSubstr("<b>"))));
    // Even a completed payment gives back no address when the callback does not lead to the game.
    EXPECT_EQ(sandbox.VisitPaymentPage(sandbox.Url() + start + "javascript:alert(1)", true), "");
}

}  // namespace
}  // namespace platform
