#pragma once

#include "engine/engine.hpp"

class MainInfo_RemoteConfigData;

/// The map's way into the shop. The remote configuration says how loudly it calls for attention.
class ShopButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnClick();

private:
    engine::Asset<MainInfo_RemoteConfigData> mainInfo_Remote;
    engine::Ref<engine::Object> particle, mark;
};
