/*
 * Stores the player's picture, frame and name in preferences and reads them back on each call.
 * Picture and frame share ProfileChoice, which saves an index into a list of choices rather than
 * the sprite itself.
 */
#include "meta/profile/player_profile.hpp"

#include "belko_assets/storage/prefs.hpp"

namespace {

const engine::Registration<PlayerProfilePicture, PlayerFrame, PlayerUsername> registration;

PrefString StoredName(const engine::Term& defaultName) {
    return PrefString("username", defaultName.Translate());
}

}  // namespace

void ProfileChoice::Describe(engine::Schema& schema) {
    schema.Field("defaultIndex", defaultIndex);
}

// The clamp keeps a stored index usable if the list gets shorter: 8 with five choices gives 4.
// There must be at least one choice, or the upper bound falls below the lower.
int ProfileChoice::Index() const {
    return std::clamp(PrefInt(Key(), defaultIndex).Get(), 0, Choices().Count() - 1);
}

void ProfileChoice::SetIndex(int index) {
    if (index < 0 || index >= Choices().Count()) return;
    PrefInt(Key()).Set(index);
    // Raised after the store, so that listeners who call Index get the new value.
    ValueChanged.Raise();
}

void ProfileChoice::SetValue(engine::Sprite sprite) {
    const auto& choices = Choices().Value();
    const auto found = std::ranges::find_if(choices, [&](auto& choice) { return choice->Sprite() == sprite; });
    // A sprite that is not among the choices gives an index equal to their count, which SetIndex
    // ignores.
    SetIndex(int(found - choices.begin()));
}

PlayerProfilePicture& PlayerProfilePicture::Instance() {
    return engine::Assets::Load<PlayerProfilePicture>("profile/picture");
}

PlayerFrame& PlayerFrame::Instance() {
    return engine::Assets::Load<PlayerFrame>("profile/frame");
}

PlayerUsername& PlayerUsername::Instance() {
    return engine::Assets::Load<PlayerUsername>("profile/username");
}

void PlayerUsername::Describe(engine::Schema& schema) {
    schema.Required("defaultUsername", defaultUsername);
}

std::string PlayerUsername::Value() const {
    return StoredName(defaultUsername);
}

void PlayerUsername::SetValue(const std::string& name) {
    StoredName(defaultUsername).Set(name);
}
