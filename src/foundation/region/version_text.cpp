#include "foundation/region/version_text.hpp"

#include "engine/engine.hpp"
#include "engine/text/text.hpp"
#include "platform/device.hpp"

namespace {

const engine::Registration<VersionText> registration;

constexpr std::string_view storeLetter = "G";

}  // namespace

std::string VersionText::GetText() {
    return fmt::format("{} {}-{}", storeLetter, platform::appVersion, platform::appVersionCode);
}

void VersionText::OnFirstFrame() {
    Owner().Require<engine::Text>().SetText(GetText());
}
