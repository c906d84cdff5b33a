#include <gmock/gmock.h>

#include "dev/sandbox/sandbox.hpp"
#include "engine/data/content.hpp"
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

    void BootWithContent() {
        Boot(sandbox.GameSettings());
        Delivery().SetLocationRewrite(
            [this](const std::string& id) { return sandbox.ContentHost() + id.substr(id.find('/')); });
        Finish(Delivery().Initialize());
    }

    std::int64_t SizeOf(std::string_view label) { return Finish(Delivery().GetDownloadSize(label)).Result(); }
    std::string Body(const std::string& target) { return Finish(Net().Get(sandbox.Url() + target, 10)).Result().body; }

    dev::Sandbox sandbox;
};

TEST_F(Online, RequestsReportEachKindOfFailure) {
    const std::string url = sandbox.Url() + "/geo1/json";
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
    const auto silent = Net().Ping(sandbox.SilentHost());
    EXPECT_GE(Finish(Net().Ping(sandbox.ContentHost())).Result(), 0);
    EXPECT_EQ(Finish(Net().Ping("not an address")).Result(), -1);
    for (int frame = 0; frame < 1000; ++frame) Step();
    EXPECT_FALSE(silent.IsDone());
}

TEST_F(Online, WithNoHostsTheGameIsOffline) {
    EXPECT_TRUE(Net().IsReachable());
    Boot();
    EXPECT_FALSE(Net().IsReachable());
    EXPECT_FALSE(Finish(Remote().Fetch()).Succeeded());
    EXPECT_TRUE(Finish(Delivery().Initialize()).Succeeded());
    EXPECT_EQ(SizeOf("kitchens/pizzeria"), 0);
}

TEST_F(Online, OnlyWebPagesReachTheBrowser) {
    std::vector<std::string> opened;
    auto options = DesktopOptions::Simulated(folder.Path());
    options.browser = [&](const std::string& url) { return opened.push_back(url), true; };
    Boot(options);
    EXPECT_TRUE(OpenUrl("https://a.example/?id=1"));
    EXPECT_FALSE(OpenUrl("file:///bin/sh"));
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?id=1"));
}

TEST_F(Online, RemoteValuesShowOnActivationAndSurviveBadFetches) {
    sandbox.SetRemoteValue("energy", R"({"period": 5})");
    ASSERT_TRUE(Finish(Remote().Fetch()).Succeeded());
    EXPECT_EQ(Remote().GetString("energy"), "");
    EXPECT_TRUE(Remote().Activate());

    for (const auto fault : {ServerError, Garbage, CutOff}) {
        sandbox.SetFault(Endpoint::RemoteConfig, {fault, 1});
        EXPECT_FALSE(Finish(Remote().Fetch()).Succeeded());
    }
    sandbox.SetRemoteValue("energy", std::string(5 << 20, 'x'));
    EXPECT_EQ(Finish(Remote().Fetch()).Error(), "Reply too large");
    EXPECT_FALSE(Remote().Activate());
    EXPECT_EQ(Remote().GetString("energy"), R"({"period": 5})");
}

TEST_F(Online, ALabelIsUsableOnceItHasArrivedWholeAndStaysSoOffline) {
    sandbox.PublishLabel("picnic", {{"scenes/picnic.yaml", "name: Picnic"}, {"scenes/park.yaml", "name: Park"}});
    BootWithContent();
    for (const auto fault : {CutOff, Tamper, ServerError}) {
        sandbox.SetFault(Endpoint::Content, {fault, 1});
        EXPECT_FALSE(Finish(Delivery().Download("picnic")).Succeeded());
        EXPECT_EQ(SizeOf("picnic"), 22);
        EXPECT_FALSE(engine::Content::Has("scenes/picnic"));
    }

    const auto download = Delivery().Download("picnic");
    while (download.Progress() == 0 && !download.IsDone()) Step();
    EXPECT_LT(download.Progress(), 1);
    EXPECT_TRUE(Finish(download).Succeeded());
    EXPECT_TRUE(engine::Content::Has("scenes/picnic"));
    Delivery().ConfirmMounted();  // as the game does once it has shown a scene with it

    sandbox.SetFault(Endpoint::Catalogue, {ServerError});
    BootWithContent();
    EXPECT_EQ(SizeOf("picnic"), 0);
    EXPECT_TRUE(engine::Content::Has("scenes/park"));
}

TEST_F(Online, AChangedLabelReplacesItsOldFiles) {
    sandbox.PublishLabel("picnic", {{"scenes/picnic.yaml", "name: Old"}});
    BootWithContent();
    Finish(Delivery().Download("picnic"));

    sandbox.PublishLabel("picnic", {{"scenes/picnic.yaml", "name: New"}});
    BootWithContent();
    EXPECT_EQ(SizeOf("picnic"), 9);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().filename(), "picnic.yaml");
}

TEST_F(Online, TheSandboxSettlesOnlyWhatWasPaidFor) {
    const std::string start = sandbox.Url() + "/payment/payment_start.php?userid=abc12&price=250&callbackurl=" +
                              EscapeUrl("kitchora://payment/gems");
    EXPECT_EQ(sandbox.VisitPaymentPage(start, false), "kitchora://payment/gems");
    EXPECT_EQ(sandbox.VisitPaymentPage(start, true), "kitchora://payment/gems");
    const std::string cancelled = sandbox.Payments().at(0).token, paid = sandbox.Payments().at(1).token;

    const auto pending = [&](const std::string& user) { return Body("/payment/payment_pending.php?userid=" + user); };
    const auto settles = [&](const std::string& token, const std::string& order) {
        return Body("/payment/settle.php?store=Zarinpal&userid=abc12&receipt=" + token + order) == R"({"status":true})";
    };
    EXPECT_THAT(pending("abc12"), testing::AllOf(HasSubstr(paid), Not(HasSubstr(cancelled))));
    EXPECT_THAT(pending("other"), Not(HasSubstr(paid)));
    EXPECT_FALSE(settles(cancelled, "&pkg=gems&price=250"));
    EXPECT_FALSE(settles(paid, "&pkg=chest&price=250"));
    EXPECT_FALSE(settles(paid, "&pkg=gems&price=25"));
    EXPECT_TRUE(settles(paid, "&pkg=gems&price=250"));
    EXPECT_THAT(pending("abc12"), Not(HasSubstr(paid)));
    EXPECT_EQ(sandbox.Url() + sandbox.Requests(Endpoint::PaymentStart).at(0), start);
}

TEST_F(Online, TheSandboxEchoesNoMarkupAndLinksOnlyToTheGame) {
    const std::string start = "/payment/payment_start.php?userid=a&price=%3cb%3e&displayname=%3cscript%3e&callbackurl=";
    EXPECT_THAT(Body(start + "kitchora://payment/x"),
                testing::AllOf(HasSubstr("&#60;script&#62;"), Not(HasSubstr("<b>"))));
    EXPECT_EQ(sandbox.VisitPaymentPage(sandbox.Url() + start + "javascript:alert(1)", true), "");
}

}  // namespace
}  // namespace platform
