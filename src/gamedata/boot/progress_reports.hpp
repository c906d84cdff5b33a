#pragma once

#include "foundation/scenes/run_long.hpp"

/// Tells analytics, once a run, when the save file or its mirror did not load cleanly. Progress must have been
/// rebuilt before its first frame.
class SaveFileErrorHandler : public RunLong<SaveFileErrorHandler> {
public:
    void OnFirstFrame() override { StartRoutine(Report()); }

private:
    engine::Routine Report();
};

/// Tells analytics, once, that the player has reached the last level.
class GameFinishedAnalytic : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

private:
    int totalLevelCount = 0;
};
