#pragma once

#include <vector>

#include "engine/engine.hpp"

namespace engine {
class Image;
}
class NoticeTextManager;

/// The two audio switches and the links to our pages, for buttons to call.
class Setting : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

    /// These two flip a switch.
    void Music_set();
    void Sound_set();
    /// These two show a switch.
    void Music_check();
    void Sound_check();
    void Menu_Open() { Owner().SetActive(true); }
    void Menu_Close() { Owner().SetActive(false); }
    /// These two open our pages, or say that no browser did.
    void Button_insta();
    void Button_home();

private:
    void OpenPage(const std::string& url);

    engine::Ref<engine::Image> musicBtn_image, soundBtn_image;
    /// Off, then on.
    std::vector<engine::Sprite> toggleSprite;
    engine::Asset<NoticeTextManager> noticeTextManager;
    engine::Term noBrowserNotice;
};
