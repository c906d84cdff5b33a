/*
 * Decides which portraits and frames count as earned, and words how each is earned. The three
 * kinds of entry answer the same two questions from different state: the player's level, an
 * achievement, or a stored flag. None of them keeps its answer, so asking again after progress
 * gives a fresh one. Both lists are assets loaded by path.
 */
#include "meta/profile/profile_picture.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<ProfilePicture_LevelBased, ProfilePicture_AchievementBased, ProfilePicture_Unlockable,
                           ProfilePictureProvider, FrameProvider>
    registration;

// The entry's key is the front of the stored name: "x" is kept as "xProfilePicture_isUnlocked".
// Entries with equal keys unlock together, and a changed key loses what was unlocked under the old
// one.
PrefBool StoredUnlock(const std::string& key) {
    return PrefBool(key + "ProfilePicture_isUnlocked");
}

}  // namespace

void ProfilePicture::Describe(engine::Schema& schema) {
    schema.Required("sprite", sprite);
}

void ProfilePicture_LevelBased::Describe(engine::Schema& schema) {
    ProfilePicture::Describe(schema);
    schema.Field("requiredLevel", requiredLevel);
    schema.Field("source_zero", source_zero);
    schema.Field("source_onePlus", source_onePlus);
}

bool ProfilePicture_LevelBased::IsUnlocked() const {
    // The index counts from 0 and requiredLevel from 1, so a requiredLevel of 10 is met at index
    // 9.
    return PlayerInfo::LevelIndex() + 1 >= requiredLevel;
}

std::string ProfilePicture_LevelBased::Source() const {
    if (requiredLevel < 1) return source_zero.Translate();
    return source_onePlus.Translate({{"LevelIndex", std::to_string(requiredLevel)}});
}

void ProfilePicture_AchievementBased::Describe(engine::Schema& schema) {
    ProfilePicture::Describe(schema);
    schema.Required("achievement", achievement);
}

bool ProfilePicture_AchievementBased::IsUnlocked() const {
    return achievement->IsComplete();
}

std::string ProfilePicture_AchievementBased::Source() const {
    return achievement->Name();
}

void ProfilePicture_Unlockable::Describe(engine::Schema& schema) {
    ProfilePicture::Describe(schema);
    schema.Required("key", key);
    schema.Required("source", source);
}

bool ProfilePicture_Unlockable::IsUnlocked() const {
    return StoredUnlock(key);
}

void ProfilePicture_Unlockable::Unlock() {
    StoredUnlock(key).Set(true);
}

ProfilePictureProvider& ProfilePictureProvider::Instance() {
    return engine::Assets::Load<ProfilePictureProvider>("profile/ProfilePictureProvider");
}

FrameProvider& FrameProvider::Instance() {
    return engine::Assets::Load<FrameProvider>("profile/FrameProvider");
}
