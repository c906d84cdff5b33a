/*
 * Registers the map's records and names the fields of their data, covering special offers and the
 * shop, tutorials, rating prompts and video ad zones.
 */
#include "gamedata/remote/map_records.hpp"

namespace {
const engine::Registration<MainInfo_RemoteConfigData, MapTutorial_Remote, RateUs_Remote, VideoAdZones_Remote>
    registration;
}

// Here the name ending in _Remote belongs to the plain data, and the registered record is
// MainInfo_RemoteConfigData, the reverse of the other three.
void MainInfo_Remote::Describe(engine::Schema& schema) {
    schema.Field("specialStartLevel", specialStartLevel);
    schema.Field("specialAppOpen", specialAppOpen);
    schema.Field("earlyLimit_RD", earlyLimit_RD);
    schema.Field("earlyLimit_SC", earlyLimit_SC);
    schema.Field("shopType", shopType);
    schema.Field("shopButtonParticle", shopButtonParticle);
    schema.Field("shopButtonMark", shopButtonMark);
    schema.Field("lowGemSpecial", lowGemSpecial);
}

void MapTutorial_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("disabledTutorials", disabledTutorials);
    schema.Field("isExtraJobTutorialAvailable", isExtraJobTutorialAvailable);
}

void RateUs_RemoteData::Describe(engine::Schema& schema) {
    schema.Field("rateLevels", rateLevels);
}

// Describes one zone; the record below holds a list of them.
void RemoteVideoAdZones::Describe(engine::Schema& schema) {
    schema.Field("zoneName", zoneName);
    schema.Field("engines", engines);
}

void RemoteVideoAdZonesData::Describe(engine::Schema& schema) {
    schema.Field("remoteVideoAdZones", remoteVideoAdZones);
}
