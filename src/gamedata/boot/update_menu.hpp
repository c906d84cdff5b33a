#pragma once

#include "engine/engine.hpp"

class AppInfo_RemoteConfigData;

/// Tells of a newer version: with a menu that blocks the game for a main one, and a small button for a minor one.
class UpdateMenu : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    void Button_Update() const;

private:
    void CheckUpdate();

    engine::Asset<AppInfo_RemoteConfigData> appInfo_Remote;
    engine::Ref<engine::Object> updateMain_menu, updateMini_Btn;
};
