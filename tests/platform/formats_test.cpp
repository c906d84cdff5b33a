/*
 * Checks the platform layer's text formats and refusals by calling its functions directly, without
 * booting the platform: Base64, web addresses, settings, the content catalogue, download deadlines
 * and time zone names. Tables of inputs with their expected results drive many of the tests.
 * Refusals are often compared word for word, so a changed error text in a parser has to be changed
 * here as well. The address rules tested near the top return in the settings tests, where they
 * decide which hosts a settings text may name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "platform/desktop/cached_content_delivery.hpp"

#include "platform/crypto.hpp"
#include "platform/desktop/cached_content_delivery.hpp"
#include "platform/desktop/content_catalogue.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/settings.hpp"
#include "platform/url.hpp"

namespace platform {
namespace {

using namespace std::string_literals;

TEST(Base64, ReadsBackWhatItWritesAndNothingElse) {
    // Each pair is checked in both directions. The byte 3 is 00000011, which splits into 000000
    // and 110000, hence "Aw" and two padding signs. The last entry needs the s suffix, since a
    // plain literal would end at its first zero byte; its nine bytes give twelve characters
    // without padding, with + and / among them.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"\3", "Aw=="}, {"fo", "Zm8="}, {"\3\2\1", "AwIB"}, {"\1\1\0\0\0\xfe\xff\xff\xff"s, "AQEAAAD+////"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Padding that is short, excessive, alone or in the middle is refused, as is any character
    // outside the alphabet, even after a complete group such as AwIB.
    for (const char* text : {"Aw=", "A===", "====", "A=IB", "Aw| ", "AwIB|abc"}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Urls, AreWebAddressesOnlyWithHttpAndAHost) {
    for (const char* url : {"http://a.example", "https://a.example:8443/x?y=%20+z", "http://[::1]/"})
        EXPECT_TRUE(IsWebUrl(url)) << url;
    // A known scheme is not enough: the host must not be empty, the port must be a number, and a
    // space or line break spoils the address wherever it stands.
    for (const char* url : {"", "a.example", "file:///etc/passwd", "ftp://a.example", "javascript:alert(1)", "http://",
                            "http:///x", "http://a b", "http://a.example/\r\nX: y", "--help", "http://a:port"})
        EXPECT_FALSE(IsWebUrl(url)) << url;
}

TEST(Urls, ARedirectKeepsToTheRulesOfTheAddressThatItLeaves) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"http://127.0.0.1:8080/config", "http://localhost:9/config", ""},
        {"http://127.0.0.1:8080/config", "https://far.example/config", ""},
        {"http://127.0.0.1:8080/config", "http://198.51.100.7:8080/config", "Plain http is only for this machine"},
        {"https://near.example/", "https://far.example/", ""},
        {"https://near.example/", "http://127.0.0.1/", "A secure request stays secure"},
        {"https://near.example/", "file:///etc/passwd", "Not an http or https address"},
    };
    for (const auto& [from, to, refusal] : cases)
        EXPECT_EQ(RefusalOfRedirect(from, to), refusal) << from << " to " << to;
}

// The hex digits are lower case, a space becomes a plus and a real plus becomes %2b, so the two
// stay distinct. Text outside ASCII is escaped byte by byte in UTF-8: the one Arabic letter gives
// %d8%b3.
TEST(Urls, EscapeAsThePaymentServiceExpects) {
    EXPECT_EQ(EscapeUrl("kitchora://payment/gems_1"), "kitchora%3a%2f%2fpayment%2fgems_1");
    EXPECT_EQ(EscapeUrl("a b&c=d+e (~*.-)"), "a+b%26c%3dd%2be+(~*.-)");
    EXPECT_EQ(EscapeUrl("س\n"), "%d8%b3%0a");
}

TEST(Settings, SayInOneLineWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"",
         "line 1 is not valid JSON: syntax error while parsing value - unexpected end of input; expected '[', '{', or "
         "a literal"},
        {"{\n\"metricsKey\": \"secret\" oops}",
         "line 2 is not valid JSON: syntax error while parsing object - invalid literal"},
        {"[]", "expected one JSON object"},
        {R"({"paymentHots": ""})", R"(unknown setting "paymentHots")"},
        {R"({"metricsKey": 5})", R"("metricsKey" must be a text)"},
        {R"({"socialPageUrl": "file:///x"})", R"("socialPageUrl" must be an http or https address)"},
        {R"({"geolocationHosts": ["a.example"]})", R"("geolocationHosts" must be an http or https address)"},
        {R"({"paymentHost": "http://127.0.0.1.example"})", R"("paymentHost" must be an https address)"},
        {R"({"geolocationHosts": ["http://geo.example"]})", R"("geolocationHosts" must be an https address)"},
        {R"({"remoteConfigUrl": "http://config.example/v"})", R"("remoteConfigUrl" must be an https address)"},
        {R"({"contentCatalogueUrl": "http://cdn.example/c"})", R"("contentCatalogueUrl" must be an https address)"}};
    // Parse runs inside a lambda because the matcher has to make the call itself to catch what it
    // throws.
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&] { Settings::Parse(json); }, testing::ThrowsMessage<SettingsError>(testing::StrEq(message)));
}

TEST(Settings, TakePlainHttpOnlyForThisMachineOrABrowserPage) {
    // A refused address would make Parse throw and fail the test here. The social page may use
    // plain http on a far host, unlike the three settings above it.
    const auto settings = Settings::Parse(R"({"geolocationHosts": ["http://127.0.0.1:8080"],
        "remoteConfigUrl": "http://localhost/v", "contentCatalogueUrl": "https://cdn.example/c",
        "socialPageUrl": "http://social.example"})");
    EXPECT_EQ(settings.geolocationHosts[0], "http://127.0.0.1:8080");
    EXPECT_EQ(settings.socialPageUrl, "http://social.example");
}

TEST(ContentDownloads, HaveADeadlineThatGrowsWithTheirSize) {
    // A minute to set out, then at least 16 KiB a second.
    const std::pair<std::int64_t, float> cases[] = {{0, 60}, {16 * 1024, 61}, {50 << 20, 3260}, {-5, 60}};
    // For 50 MiB that is 52428800 / 16384 = 3200 seconds on top of the first 60. A negative size
    // counts as zero and does not shorten the minute.
    for (const auto [bytes, seconds] : cases) EXPECT_FLOAT_EQ(CachedContentDelivery::DeadlineFor(bytes), seconds);
}

TEST(Settings, DropAHostsClosingSlashAndSurviveWriting) {
    const auto settings = Settings::Parse(R"({"paymentHost": "https://pay.example/", "adKeys": {"north": "k"}})");
    EXPECT_EQ(settings.paymentHost, "https://pay.example");
    // Equality covers the ad keys too, and the host is already without its slash when it is
    // written, so a second reading changes nothing.
    EXPECT_EQ(Settings::Parse(settings.ToJson()), settings);
}

TEST(ContentCatalogue, RefusesPathsThatLeaveTheCacheAndWildSizes) {
    const auto isTaken = [](const std::string& path, const std::string& size) {
        // The size goes into the JSON unquoted, so that a case can pass a negative number, an
        // exponent or, with quotes of its own, a text in place of a number.
        return ContentCatalogue::Parse(R"({"labels": {"a": [{"location": "", "sha256": "", "path": ")" + path +
                                       R"(", "size": )" + size + "}]}}")
            .has_value();
    };
    EXPECT_TRUE(isTaken("scenes/a.yaml", "10"));
    for (const char* path : {"", "/etc/x", "../saveData.json", "a/../../b", "a/", "a\\u0000b"})
        EXPECT_FALSE(isTaken(path, "10")) << path;
    for (const char* size : {"-1", "99999999999", "1e300", "\"10\""}) EXPECT_FALSE(isTaken("a", size)) << size;
}

TEST(ContentCatalogue, RefusesADeepTextOrALabelTooLargeToKeep) {
    // The closing braces number 90'001: one for each nested object and one for the outermost. The
    // text is thus well formed, and its depth is the sole reason to refuse it.
    std::string deepObjects = R"({"labels": )";
    for (int i = 0; i < 90'000; ++i) deepObjects += R"({"a":)";
    deepObjects += "0" + std::string(90'001, '}');
    const auto file = [](int number, std::int64_t size) {
        return fmt::format(R"({{"path": "f{}", "location": "", "size": {}, "sha256": ""}})", number, size);
    };
    const std::int64_t half = ContentCatalogue::maxLabelSize / 2;
    // The blanks are reported as too long and not as a syntax error, so the length is checked
    // before parsing. In the last case each file passes by itself, and the third, of one byte,
    // takes the sum over the limit.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"labels": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "Malformed: nested more than 64 deep"},
        {deepObjects, "Malformed: nested more than 64 deep"},
        {std::string(ContentCatalogue::maxSize + 1, ' '),
         fmt::format("Malformed: longer than {} bytes", ContentCatalogue::maxSize)},
        {fmt::format(R"({{"labels": {{"kitchens/picnic": [{}, {}, {}]}}}})", file(1, half), file(2, half), file(3, 1)),
         fmt::format("The label kitchens/picnic lists files of {} bytes together, where at most {} are taken",
                     2 * half + 1, ContentCatalogue::maxLabelSize)},
    };
    for (auto& [text, why] : cases) {
        std::string whyNot;
        EXPECT_FALSE(ContentCatalogue::Parse(text, &whyNot));
        EXPECT_EQ(whyNot, why);
    }
    // The same label without its third file is taken.
    EXPECT_TRUE(ContentCatalogue::Parse(
        fmt::format(R"({{"labels": {{"kitchens/picnic": [{}, {}]}}}})", file(1, half), file(2, half))));
}

TEST(ContentCatalogue, NamesTheEntryThatItRefuses) {
    const auto whyNot = [](const std::string& file) {
        std::string why;
        // An empty label stands before the faulty one, to show that it is accepted and that the
        // message names the label actually at fault.
        EXPECT_FALSE(
            ContentCatalogue::Parse(R"({"labels": {"kitchens/ok": [], "kitchens/picnic": [)" + file + "]}}", &why));
        return why;
    };
    EXPECT_EQ(whyNot(R"({"path": "../saveData.json", "location": "", "size": 1, "sha256": ""})"),
              "The label kitchens/picnic lists '../saveData.json', which is not a name within its folder");
    EXPECT_EQ(
        whyNot(R"({"path": "a.yaml", "location": "", "size": 200000000, "sha256": ""})"),
        "The label kitchens/picnic lists a.yaml with a size of 200000000 bytes, where at most 134217728 are taken");
    // Only the beginning is compared, which leaves the detail after the colon free to change.
    EXPECT_THAT(whyNot(R"({"path": "a.yaml"})"), testing::StartsWith("The label kitchens/picnic is malformed: "));
}

TEST(TimeZoneNames, IncludeTheAbbreviation) {
    // In a child process, to leave this one's zone alone.
    const auto printNames = [](const char* zone) {
        setenv("TZ", zone, 1);
        const TimeZoneNames names = SystemTimeZoneNames();
        std::cerr << names.standard << ' ' << names.daylight << ' ' << names.display;
        // Leaves without running destructors or exit handlers that belong to the parent's test
        // run. The names are already out, since std::cerr does not hold output back.
        std::_Exit(0);
    };
    // The pattern is matched against the child's error output, and the plus is escaped because it
    // is a regular expression. Tehran has no lettered abbreviation, so its offset stands in for
    // both names.
    EXPECT_EXIT(printNames("Asia/Tehran"), testing::ExitedWithCode(0), "\\+0330 \\+0330 Asia/Tehran");
    EXPECT_EXIT(printNames("Australia/Sydney"), testing::ExitedWithCode(0), "AEST AEDT Australia/Sydney");
}

}  // namespace
}  // namespace platform
