/*
 * Shows a menu or a small button according to the remote app info, and opens the page where the
 * update is found. Both objects start hidden, and the check runs at once and again after a fetch.
 */
#include "gamedata/boot/update_menu.hpp"

#include "gamedata/remote/app_info_remote.hpp"
#include "platform/links.hpp"
#include "platform/settings.hpp"

namespace {
const engine::Registration<UpdateMenu> registration;
}

void UpdateMenu::Describe(engine::Schema& schema) {
    schema.Required("appInfo_Remote", appInfo_Remote);
    schema.Required("updateMain_menu", updateMain_menu);
    schema.Required("updateMini_Btn", updateMini_Btn);
    schema.Action("Button_Update", &UpdateMenu::Button_Update);
}

void UpdateMenu::OnFirstFrame() {
    updateMain_menu->SetActive(false);
    updateMini_Btn->SetActive(false);
    appInfo_Remote->Fetched().Add(this, &UpdateMenu::CheckUpdate);
    // Covers values that were there before this component began to listen.
    CheckUpdate();
}

void UpdateMenu::CheckUpdate() {
    // A main update outranks a minor one, and a later fetch can replace the menu with the button.
    if (appInfo_Remote->IsMainUpdate()) {
        updateMain_menu->SetActive(true);
    } else if (appInfo_Remote->IsMiniUpdate()) {
        updateMain_menu->SetActive(false);
        updateMini_Btn->SetActive(true);
    }
}

void UpdateMenu::Button_Update() const {
    const std::string& url = appInfo_Remote->UpdateUrl();
    platform::OpenUrl(url.empty() ? platform::Config().storePageUrl : url);
}
