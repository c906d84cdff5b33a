/*
 * Ties the engine's localization to a stored preference and picks a language once. A language
 * number from the old save decides first; without one, a routine goes by the time zone and, if
 * that is not local, waits for the IP look-up. Both ways end in SetLanguage, which sets the flag
 * that makes later runs skip the choice.
 */
#include "foundation/region/default_language_setter.hpp"

#include "belko_assets/logging/type_based_logger.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "foundation/region/region.hpp"
#include "foundation/save/file_based_prefs.hpp"

using engine::EnumName;
using engine::Localization;

namespace {

constexpr std::string_view globalLanguage = "English", localLanguage = "Persian";
constexpr std::string_view oldLanguageKey = "CurrentLanguage";

// Set only in SetLanguage, so a run that ends during the look-up leaves it unset, and the next run
// tries again.
const PrefBool isDefaultLanguageSet{"IsDefaultLanguageSet"};
const PrefString savedLanguage{"Language"};

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    BelkoAssets::Utilities::TypeBasedLogger::Log<DefaultLanguageSetter>(
        fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

void DefaultLanguageSetter::RestoreSavedLanguage() {
    Localization::SetStore({.load = [] { return savedLanguage.Get(); },
                            .save = [](std::string_view language) { savedLanguage = std::string(language); }});
}

void DefaultLanguageSetter::Initialize() {
    if (!Instance()) engine::CreateKept<DefaultLanguageSetter>("DefaultLanguageSetter").TrySetDefaultLanguage();
}

void DefaultLanguageSetter::TrySetDefaultLanguage() {
    Log("Saved language string is {}, current language is {}", Localization::SavedLanguage(),
        Localization::CurrentLanguage());
    Log("Trying to set default language, is set: {}", isDefaultLanguageSet ? "True" : "False");
    if (isDefaultLanguageSet) return;

    Log("Checking old language system...");
    if (FileBasedPrefs::HasKeyForInt(oldLanguageKey)) {
        const auto old = GameLanguageSettings::Language(FileBasedPrefs::GetInt(oldLanguageKey));
        Log("Language had been set in old language system, value is: {}", EnumName(old));
        // Only the old number 0, Persian, gives the local language. The others give English,
        // Arabic among them.
        SetLanguage(old == GameLanguageSettings::Language::Persian ? localLanguage : globalLanguage);
    } else {
        StartRoutine(ChooseByRegion());
    }
}

engine::Routine DefaultLanguageSetter::ChooseByRegion() {
    auto region = TimeZoneManager::Region();
    if (region != RegionManager::Region::Local) {
        // The first call starts the look-up, if nothing else has. When no service answers, the
        // region stays Undefined, which counts as global below.
        co_await engine::Until(IPAddressManager::CheckingFinished);
        region = IPAddressManager::Region();
    }
    // With a local time zone nothing has waited for the look-up, so the IP region logged here may
    // still be Undefined.
    Log("TimeZone region: {}, IP address region: {}, final region: {}", EnumName(TimeZoneManager::Region()),
        EnumName(IPAddressManager::Region()), EnumName(region));

    // The look-up can take half a minute, and the player may have chosen by then.
    const std::string chosen = Localization::SavedLanguage();
    SetLanguage(!chosen.empty() ? chosen : region == RegionManager::Region::Local ? localLanguage : globalLanguage);
}

void DefaultLanguageSetter::SetLanguage(std::string_view language) {
    Log("Setting language to {}", language);
    Localization::SetCurrentLanguage(language);
    Log("Current language is {}", Localization::CurrentLanguage());
    isDefaultLanguageSet = true;
}
