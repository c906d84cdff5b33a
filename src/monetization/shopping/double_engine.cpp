/*
 * Picks the payment engine behind each pair, by language and time zone or by an installed app.
 * Whichever forwarded call comes first makes the choice, even a mere IsGlobal.
 */
#include "monetization/shopping/double_engine.hpp"

#include "foundation/region/language_info.hpp"
#include "foundation/region/region.hpp"
#include "platform/device.hpp"

namespace Monetization::Shopping {
namespace {
const engine::Registration<GlobalDoubleEngine, LocalDoubleEngine> registration;
}

ShoppingEngine& DoubleEngine::Impl() {
    // Kept once made: a language changed or a store installed mid-run must not move listeners and
    // open purchases to another engine.
    if (!impl) impl = Choose();
    return *impl;
}

void GlobalDoubleEngine::Describe(engine::Schema& schema) {
    schema.Required("globalEngine", globalEngine);
    schema.Required("zarinPalEngine", zarinPalEngine);
}

ShoppingEngine& GlobalDoubleEngine::Choose() const {
    return LanguageInfo::IsNativeLanguage() && TimeZoneManager::IsLocal() ? *zarinPalEngine : *globalEngine;
}

void LocalDoubleEngine::Describe(engine::Schema& schema) {
    schema.Required("localEngine", localEngine);
    schema.Required("zarinPalEngine", zarinPalEngine);
}

ShoppingEngine& LocalDoubleEngine::Choose() const {
    return platform::Device().IsAppInstalled(localEngineBundleId) ? *localEngine : *zarinPalEngine;
}

}  // namespace Monetization::Shopping
