#pragma once

#include <string>
#include <vector>

#include "gamedata/remote/remote_config_data.hpp"

struct MainInfo_Remote {
    int specialStartLevel = 0;
    int specialAppOpen = 0;
    int earlyLimit_RD = 0;  // early offers end on this day
    int earlyLimit_SC = 0;  // or after so many purchases
    int shopType = 0;       // 0 fills the screen; any other is the panel
    bool shopButtonParticle = false;
    bool shopButtonMark = false;
    bool lowGemSpecial = false;  // whether lacking gems brings up an offer

    void Describe(engine::Schema& schema);
};

/// The shop's layout, and when its offers appear.
class MainInfo_RemoteConfigData : public RemoteConfigData<MainInfo_Remote> {
public:
    int SpecialStartLevel() const { return Data().specialStartLevel; }
    int SpecialAppOpen() const { return Data().specialAppOpen; }
    int EarlyLimit_RD() const { return Data().earlyLimit_RD; }
    int EarlyLimit_SC() const { return Data().earlyLimit_SC; }
    int ShopType() const { return Data().shopType; }
    bool ShopButtonParticle() const { return Data().shopButtonParticle; }
    bool ShopButtonMark() const { return Data().shopButtonMark; }
    bool LowGemSpecial() const { return Data().lowGemSpecial; }
};

struct MapTutorial_RemoteData {
    std::vector<int> disabledTutorials;  // indices
    bool isExtraJobTutorialAvailable = false;

    void Describe(engine::Schema& schema);
};

class MapTutorial_Remote : public RemoteConfigData<MapTutorial_RemoteData> {
public:
    const std::vector<int>& DisabledTutorials() const { return Data().disabledTutorials; }
    bool IsExtraJobTutorialAvailable() const { return Data().isExtraJobTutorialAvailable; }
};

struct RateUs_RemoteData {
    std::vector<int> rateLevels;  // level numbers

    void Describe(engine::Schema& schema);
};

class RateUs_Remote : public RemoteConfigData<RateUs_RemoteData> {
public:
    const std::vector<int>& RateLevels() const { return Data().rateLevels; }
};

struct RemoteVideoAdZones {
    std::string zoneName;
    std::vector<std::string> engines;

    void Describe(engine::Schema& schema);
};

struct RemoteVideoAdZonesData {
    std::vector<RemoteVideoAdZones> remoteVideoAdZones;

    void Describe(engine::Schema& schema);
};

/// Fetched and cached; no ad placement is split into zones yet.
class VideoAdZones_Remote : public RemoteConfigData<RemoteVideoAdZonesData> {};
