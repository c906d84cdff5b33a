/*
 * Joins the store's letter, the version and the build number, and writes them once, on the first
 * frame, into the text component that its object must have.
 */
#include "foundation/region/version_text.hpp"

#include "engine/engine.hpp"
#include "engine/text/text.hpp"
#include "platform/device.hpp"

namespace {
const engine::Registration<VersionText> registration;
}

std::string VersionText::GetText() {
    return fmt::format("{} {}-{}", GetStore(), GetVersion(), GetBuild());
}

std::string VersionText::GetVersion() {
    return std::string(platform::appVersion);
}

std::string VersionText::GetBuild() {
    return std::to_string(platform::appVersionCode);
}

void VersionText::OnFirstFrame() {
    Owner().Require<engine::Text>().SetText(GetText());
}
