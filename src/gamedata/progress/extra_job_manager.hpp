#pragma once

#include "engine/engine.hpp"

/// Keeps one three-star level in every forty on offer for a replay, and moves the offer on each time it is taken.
/// A kitchen index here is a level index divided by forty, clamped to the kitchens that the player has reached.
class ExtraJobManager : public engine::DataAsset {
public:
    static constexpr int levelsPerKitchen = 40;

    static ExtraJobManager& Instance();

    static int MaxKitchenIndex();
    int PlayedCount() const;
    void SetPlayedCount(int count);

    /// It takes two three-star levels, so that the job has somewhere to move to.
    bool HasExtraJob(int kitchenIndex) const;
    /// The level index of the kitchen's job; 0 when it has none.
    int GetExtraJobIndex(int kitchenIndex) const;
    void SetExtraJobIndex(int kitchenIndex, int jobIndex);
    /// The kitchen's first three-star level; 0 when it has none.
    int GetDefaultExtraJobIndex(int kitchenIndex) const;

    /// Gives a job to each kitchen that could have one and has none.
    void SetFirstExtraJobs();
    void SetNextExtraJob(int kitchenIndex);
    void SendAnalyticEvent(int levelNumber) const;

private:
    void Offer(int kitchenIndex, int levelIndex);
};
