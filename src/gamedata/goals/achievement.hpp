#pragma once

#include "engine/core/math.hpp"
#include "engine/engine.hpp"

/// A long-running count with a ladder of thresholds, each worth a star and some gems.
class Achievement : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    /// Counts from 1, in the order of the list.
    int Id() const { return id; }
    const std::vector<int>& Counts() const { return counts; }
    std::string Name() const;
    std::string Description() const;
    engine::Sprite Icon() const { return icon; }

    /// Progress towards the next star. A complete achievement takes no more.
    int Count() const;
    void SetCount(int value);
    /// A count that the save has put at the end of its range stays there.
    void Add(int amount = 1) { SetCount(engine::AddSaturated(Count(), amount)); }
    /// `Count` and the thresholds below the current one, or the most that an int holds.
    int TotalCount() const;

    /// The stars whose rewards have been taken.
    int Stars() const;
    void SetStars(int value);
    /// The index of the current threshold.
    int ClampStars() const { return std::clamp(Stars(), 0, int(counts.size()) - 1); }
    int Threshold() const { return counts.at(ClampStars()); }
    bool IsComplete() const { return Stars() >= int(counts.size()); }
    /// Whether a reward is waiting.
    bool IsUnlocked() const { return !IsComplete() && Count() >= Threshold(); }
    /// Trades the threshold for a star, keeping any surplus. False, with nothing changed, when no reward is waiting.
    bool TakeStar();

    /// Set when the count reaches the threshold, until the map has announced it.
    bool IsRecentlyUnlocked = false;

private:
    int id = 0;
    std::vector<int> counts;
    engine::Sprite icon;
};

class AchievementList : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    const std::vector<engine::Asset<Achievement>>& Achievements() const { return achievements; }
    std::vector<engine::Asset<Achievement>> GetUnlockedAchievements() const;
    /// Each is given only once for each time that it was unlocked.
    std::vector<engine::Asset<Achievement>> GetRecentlyUnlockedAchievements();

private:
    std::vector<engine::Asset<Achievement>> achievements;
};
