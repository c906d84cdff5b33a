/*
 * Puts together the name, picture and frame under which a competitor appears. The player's come
 * from the player's own settings, a rival's from preferences that Randomize fills and Get turns
 * back into sprites. Both arrive as the same plain profile, so a badge shows either without
 * knowing which it is.
 */
#include "events/framework/competitor_profile.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/names/username_generator.hpp"
#include "meta/profile/player_profile.hpp"

namespace {

const engine::Registration<CompetitorBadge> registration;

engine::Sprite Nearest(const ProfilePictureList& pictures, int index) {
    return pictures.GetAt_Clamped(index)->Sprite();
}

}  // namespace

CompetitorProfile CompetitorProfile::OfPlayer() {
    return {PlayerUsername::Instance().Value(), PlayerProfilePicture::Instance().Value(),
            PlayerFrame::Instance().Value()};
}

// A prefix of "rival1" stores the name under "rival1Username", so rivals that share a prefix share
// a profile. The indices default to -1, which Nearest turns into the first entry.
RivalProfile::RivalProfile(const std::string& keyPrefix)
    : username(keyPrefix + "Username"),
      profilePictureIndex(keyPrefix + "ProfilePictureIndex", -1),
      frameIndex(keyPrefix + "FrameIndex", -1) {}

// Overwrites the stored name and both indices, so the former rival is gone for good.
void RivalProfile::Randomize(const UsernameGenerator& names) const {
    username = names.Generate();
    profilePictureIndex = engine::Random::Range(0, ProfilePictureProvider::Instance().Count());
    frameIndex = engine::Random::Range(0, FrameProvider::Instance().Count());
}

CompetitorProfile RivalProfile::Get() const {
    return {username, Nearest(ProfilePictureProvider::Instance(), profilePictureIndex),
            Nearest(FrameProvider::Instance(), frameIndex)};
}

void CompetitorBadge::Describe(engine::Schema& schema) {
    schema.Required("usernameText", usernameText);
    schema.Required("profilePicture", profilePicture);
    schema.Required("frame", frame);
}

void CompetitorBadge::Show(const CompetitorProfile& profile) {
    usernameText->SetText(profile.username);
    profilePicture->SetSprite(profile.profilePicture);
    frame->SetSprite(profile.frame);
}
