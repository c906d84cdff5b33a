#pragma once

#include <string>
#include <string_view>

#include "foundation/scenes/run_long.hpp"

enum class SegmentEnum { shopping, adWatch, invite, money };

/// The lifetime counters by which analytics groups players. They are reported as coarse bands, from ".A." to ".AAAA.".
class TovoSegment : public RunLong<TovoSegment> {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    /// A second from now, counts this start of the game and reports it.
    static void StartEvents(std::string extraInfo = "_XX.Empty");
    /// Counts one action of a segment, and the money spent on it.
    static void SegmentControll(SegmentEnum segment, float price = 0);
    static void PriceProperty(float price);
    static void Segment_language(std::string_view languageName);
    static void Segment_Optional(std::string_view segmentName, int countA);
    static std::string SegmentValueCreator(int countA);

    static int GetSavedPref(SegmentEnum segment);
    static float GetSavedMoney();
    static int AppOpenCount();
    static int PlayCount();
    static void SetPlayCount(int count);
    /// 500 days ago for a player who has none, or whose date lies ahead of the game's time.
    static engine::DateTime FirstOpenDate();

private:
    static engine::Routine SendStartEvent(std::string extraInfo);

    /// Whether someone else calls `StartEvents`.
    bool outsideStart = false;
};
