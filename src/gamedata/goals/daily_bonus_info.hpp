#pragma once

#include "engine/engine.hpp"

class DailyBonus_Remote;
struct NotifInfoClass;

/// The stored state of the bonus for coming back each day.
class DailyBonusInfo : public engine::DataAsset {
public:
    static DailyBonusInfo& Instance();
    void Describe(engine::Schema& schema) override;

    /// The days in a row on which it has been claimed.
    int Streak() const;
    void SetStreak(int days);
    bool HasClaimed() const;
    void SetHasClaimed(bool value);
    bool IsAvailableLevel() const;

    /// The reminder: today at the remote hour, or tomorrow once today's bonus has been claimed.
    NotifInfoClass CalculateDailyBonusTime();

private:
    engine::Asset<DailyBonus_Remote> dailyBonus_Remote;
};
