#pragma once

#include <string>

#include "belko_assets/storage/prefs.hpp"
#include "engine/engine.hpp"

class UsernameGenerator;

namespace engine {
class Image;
class Text;
}  // namespace engine

/// How someone appears in a race or on a leaderboard.
struct CompetitorProfile {
    static CompetitorProfile OfPlayer();

    std::string username;
    engine::Sprite profilePicture, frame;
};

/// A simulated rival's profile, stored under keys that begin with `keyPrefix`.
class RivalProfile {
public:
    explicit RivalProfile(const std::string& keyPrefix);

    /// Makes up a new person.
    void Randomize(const UsernameGenerator& names) const;
    /// A stored index beyond the lists of pictures gives the nearest one.
    CompetitorProfile Get() const;

private:
    PrefString username;
    PrefInt profilePictureIndex, frameIndex;
};

class CompetitorBadge : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void Show(const CompetitorProfile& profile);

private:
    engine::Ref<engine::Text> usernameText;
    engine::Ref<engine::Image> profilePicture, frame;
};
