#pragma once

#include "engine/engine.hpp"

class Currency;
class CurrentLevelHolder;
class CurrentWorld;
class DailyTaskManager;
class Energy;
class ExtraJobManager;
class PlayerInfo;

/// Books everything that a level's result changes outside the kitchen.
class LevelResultManager : public engine::DataAsset {
public:
    enum class ResultState { NoResult, Win, Lose };

    static LevelResultManager& Instance();
    void Describe(engine::Schema& schema) override;

    /// The coins of a lost level count too.
    virtual void SetResult(bool isCompleted, int rewardCoins);

    /// The result of the last level booked in this run.
    static ResultState LastResult();
    static void SetLastResult(ResultState state);
    /// Coins earned in levels that the map has yet to pay out.
    static int PendingCoins();
    static void SetPendingCoins(int coins);
    /// Whether the last result earned a key card.
    bool HasKeyCard() const;

protected:
    /// A won level costs no energy.
    void RefundEnergy() const;

private:
    bool IsEventLevel() const;
    bool IsTicketSubLevel() const;
    void BookWin();
    void BookEventWin(int levelIndex);
    void BookExtraJob(int levelIndex);
    void BookStar(int levelIndex);
    void SendLevelProgressionEvent(bool isCompleted) const;

    engine::Asset<Currency> gems;
    engine::Asset<Energy> energy;
    engine::Asset<PlayerInfo> playerInfo;
    engine::Asset<CurrentLevelHolder> currentLevel;
    engine::Asset<CurrentWorld> currentWorld;
    engine::Asset<ExtraJobManager> extraJobManager;
    engine::Asset<DailyTaskManager> dailyTaskManager;
};
