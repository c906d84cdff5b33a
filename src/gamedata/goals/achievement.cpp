/*
 * Stores progress and stars per achievement in the save and trades the one for the other. The
 * number of stars picks the current threshold; progress counts towards it and drops by that amount
 * when the star is taken. Crossing a threshold also sets a flag in memory, which the list hands
 * out once for announcements and clears in doing so.
 */
#include "gamedata/goals/achievement.hpp"

#include <numeric>

#include "foundation/save/saved.hpp"
#include "gamedata/goals/goal_text.hpp"

namespace {

const engine::Registration<Achievement, AchievementList> registration;

// The misspelling is in every player's save file.
SavedInt StoredCount(int id) {
    return SavedInt(fmt::format("AchivementCount{}", id));
}

SavedInt StoredStars(int id) {
    return SavedInt(fmt::format("AchivementStars{}", id));
}

}  // namespace

void Achievement::Describe(engine::Schema& schema) {
    schema.Required("id", id);
    schema.Required("counts", counts);
    schema.Field("icon", icon);
}

void Achievement::Check(std::vector<std::string>& problems) {
    // The order matters: the minimum of an empty list is undefined, and the description below
    // needs a valid threshold to put in its text.
    if (counts.empty() || std::ranges::min(counts) < 1)
        problems.emplace_back("an achievement needs thresholds above 0");
    else if (Name().empty() || Description().empty())
        problems.push_back(fmt::format("achievement {} lacks its name or its description", id));
}

std::string Achievement::Name() const {
    return engine::Localization::Translate(fmt::format("Achievements/AchieveName_{}", id));
}

std::string Achievement::Description() const {
    return GoalText(fmt::format("Achievements/AchieveDesc_{}", id), Threshold());
}

int Achievement::Count() const {
    return StoredCount(id);
}

void Achievement::SetCount(int value) {
    if (IsComplete()) return;
    // Marks only the crossing itself. With a threshold of 10, going from 9 to 12 sets the flag,
    // while going on from 12 to 13 leaves it alone. The old count must therefore be read before
    // the new one is stored.
    if (value >= Threshold() && Count() < Threshold()) IsRecentlyUnlocked = true;
    StoredCount(id).Set(value);
}

int Achievement::TotalCount() const {
    // Adds the thresholds already passed to the current count. With thresholds 10 and 50, one star
    // and a count of 60, the total is 70. The sum is 64 bits wide, so it can't overflow before it
    // is clamped.
    return engine::ClampToInt(std::accumulate(counts.begin(), counts.begin() + ClampStars(), std::int64_t(Count())));
}

int Achievement::Stars() const {
    return StoredStars(id);
}

void Achievement::SetStars(int value) {
    StoredStars(id).Set(value);
}

bool Achievement::TakeStar() {
    if (!IsUnlocked()) return false;
    // The count has to go down before the stars go up, as a new star changes `Threshold`, and
    // after the last one `SetCount` does nothing. With thresholds 10 and 50 and a count of 70,
    // this leaves 60 and one star, so a second reward is waiting at once.
    SetCount(Count() - Threshold());
    SetStars(Stars() + 1);
    return true;
}

void AchievementList::Describe(engine::Schema& schema) {
    schema.Required("achievements", achievements);
}

void AchievementList::Check(std::vector<std::string>& problems) {
    for (int id = 1; auto& achievement : achievements) {
        // Ids must match positions counted from 1, so the first entry needs id 1.
        if (achievement->Id() != id)
            problems.push_back(fmt::format("achievement {} has the id {}", id, achievement->Id()));
        ++id;
    }
}

std::vector<engine::Asset<Achievement>> AchievementList::GetUnlockedAchievements() const {
    auto unlocked = achievements;
    std::erase_if(unlocked, [](auto& achievement) { return !achievement->IsUnlocked(); });
    return unlocked;
}

std::vector<engine::Asset<Achievement>> AchievementList::GetRecentlyUnlockedAchievements() {
    auto recent = GetUnlockedAchievements();
    // Reading the flag also clears it. Achievements that aren't unlocked were dropped before this,
    // so their flags stay untouched.
    std::erase_if(recent, [](auto& achievement) { return !std::exchange(achievement->IsRecentlyUnlocked, false); });
    return recent;
}
