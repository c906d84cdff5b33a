/*
 * Tells the home market from the rest of the world by the names of the device's time zone and by
 * the country that web services give for the IP address. Both results are kept in engine slots,
 * which the managers read. The look-up sends one request at a time, and each reply either ends it
 * or leads to the next service. GetRegion compares the two results, so its answer can change while
 * replies come in.
 */
#include "foundation/region/region.hpp"

#include <array>

#include "engine/data/json.hpp"
#include "engine/engine.hpp"
#include "platform/device.hpp"
#include "platform/network.hpp"
#include "platform/settings.hpp"
#include "platform/url.hpp"

namespace {

using Region = RegionManager::Region;

constexpr std::array<std::string_view, 5> localTimezones{"330", "430", "irst", "iran", "tehran"};
constexpr std::string_view homeCountry = "IR";

// One marker in any of the three names is enough.
Region RegionOf(const platform::TimeZoneNames& zone) {
    for (const std::string& name : {zone.standard, zone.daylight, zone.display})
        for (const std::string_view marker : localTimezones)
            if (name.find(marker) != std::string::npos) return Region::Local;
    return Region::Global;
}

struct TimeZoneRegion {
    Region region = RegionOf(platform::Device().TimeZone());
};

// Where takesAccessKey is set, the key is appended to the path, which must therefore end in the
// parameter that takes it.
struct GeolocationService {
    std::string_view path, countryKey;
    bool takesAccessKey = false;
};

/// In the order of the settings' hosts.
constexpr std::array<GeolocationService, 3> services{
    {{"/json", "country_code"}, {"/json", "countryCode"}, {"/ipgeo?apiKey=", "country_code2", true}}};

/// Empty when the reply does not name a country.
std::string CountryIn(const platform::HttpReply& reply, std::string_view countryKey) {
    // The key differs between services, so it is a member that Describe reads at run time.
    struct Answer {
        std::string_view key;
        std::string country;

        void Describe(engine::Schema& schema) { schema.Field(key, country); }
    };
    if (reply.result != platform::HttpResult::Success) return "";
    try {
        return engine::MergeJson(Answer{countryKey}, reply.body).country;
    } catch (const engine::JsonError&) {
        return "";
    }
}

/// It starts when its slot is first asked for.
class IpLookUp {
public:
    IpLookUp() {
        engine::Log::Info("[IP Checker] Start checking ...");
        Ask(0);
    }

    // Set from the first usable answer on, before the look-up has ended, and a later answer may
    // change it.
    Region region = Region::Undefined;
    bool isFinished = false;
    std::string countryCode;
    std::set<std::string> detectedCountryCodes;
    engine::Signal<Region> regionChanged;

private:
    void Ask(std::size_t index) {
        const GeolocationService& service = services[index];
        // The index picks both the service and its host, so the settings need a host for each
        // service.
        std::string url = platform::Config().geolocationHosts[index] + std::string(service.path);
        if (service.takesAccessKey) url += platform::EscapeUrl(platform::Config().geolocationKey);

        platform::Net().Send({.url = url, .timeout = 10}, [this, index, url](const platform::HttpReply& reply) {
            countryCode = CountryIn(reply, services[index].countryKey);
            // The query is cut off because it can hold the access key.
            engine::Log::Info("[IP Checker] `{}` country code = `{}`", platform::WithoutQuery(url), countryCode);
            if (TakeAnswer() || index + 1 == services.size())
                Finish();
            else
                Ask(index + 1);
        });
    }

    /// Whether it settles the matter.
    bool TakeAnswer() {
        // A failed reply leaves the region of an earlier answer in place.
        if (countryCode.empty()) return false;
        region = countryCode == homeCountry ? Region::Local : Region::Global;
        // Inserting fails for a code that is already there, which means that two services agree.
        // After US and DE nothing is settled; a third answer of US is a confirmation.
        const bool isConfirmation = !detectedCountryCodes.insert(countryCode).second;
        return region == Region::Local || isConfirmation;
    }

    void Finish() {
        // Set before the signal is raised, so that listeners find the look-up finished.
        isFinished = true;
        if (region != Region::Undefined) regionChanged.Raise(region);
    }
};

}  // namespace

Region RegionManager::GetRegion() {
    // The time zone is never Undefined, so the two cannot agree before the first usable answer. A
    // local time zone with a foreign address gives Undefined as well.
    return TimeZoneManager::Region() == IPAddressManager::Region() ? TimeZoneManager::Region() : Region::Undefined;
}

Region TimeZoneManager::Region() {
    return engine::Slot<TimeZoneRegion>().region;
}

Region IPAddressManager::Region() {
    return engine::Slot<IpLookUp>().region;
}

bool IPAddressManager::CheckingFinished() {
    return engine::Slot<IpLookUp>().isFinished;
}

const std::string& IPAddressManager::CountryCode() {
    return engine::Slot<IpLookUp>().countryCode;
}

const std::set<std::string>& IPAddressManager::DetectedCountryCodes() {
    return engine::Slot<IpLookUp>().detectedCountryCodes;
}

engine::Signal<Region>& IPAddressManager::RegionChanged() {
    return engine::Slot<IpLookUp>().regionChanged;
}
