#pragma once

#include <string>

#include "engine/engine.hpp"

class GameEvent;

namespace engine {
class Text;
}

/// Opens the notice window with a text. The game's one is "notices/manager".
class NoticeTextManager : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    void ShowNotice(const std::string& newText);
    void ShowNoNetworkNotice() { ShowNotice(noNetworkString.Translate()); }
    const std::string& Text() const { return text; }
    /// Whether a notice window is there to open.
    bool CanShow() const;

private:
    engine::Asset<GameEvent> openNoticeWindowEvent;
    engine::Term noNetworkString;
    std::string text;
};

class NoticeWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override { SetDescriptionText(); }
    void SetDescriptionText();

private:
    engine::Asset<NoticeTextManager> noticeTextManager;
    engine::Ref<engine::Text> noticeText;
};
