#pragma once

// What the level needs of the screens that end it. It finds them in its scene, so that a kitchen can bring its own.

/// Offers to continue a failed level. It answers with one of the `LevelManager`'s continues, or with `LevelLost`.
class IFailMenu {
public:
    enum class PromptType { burned, trashed, outOfTime, outOfCustomers, upsetCustomer };

    virtual void Open(PromptType promptType) = 0;

protected:
    ~IFailMenu() = default;
};

class ILoseMenu {
public:
    virtual void Open(int scoreCount, int goalAmount, bool isBecauseOfSecondaryLimit) = 0;

protected:
    ~ILoseMenu() = default;
};

class IWinMenu {
public:
    virtual void Open(int coinsEarned, int comboCoinsEarned) = 0;

protected:
    ~IWinMenu() = default;
};

/// A mini-game between reaching the goal and the win popup.
class IBonusGame {
public:
    virtual bool CanRun() const = 0;
    virtual void Run() = 0;
    virtual bool IsRunning() const = 0;

protected:
    ~IBonusGame() = default;
};
