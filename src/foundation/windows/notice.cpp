/*
 * Passes a message to the notice window through a shared asset. The manager stores the text and
 * raises an event; the window reads the text back from the manager when it is activated.
 */
#include "foundation/windows/notice.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"

namespace {
const engine::Registration<NoticeTextManager, NoticeWindow> registration;
}

void NoticeTextManager::Describe(engine::Schema& schema) {
    schema.Required("openNoticeWindowEvent", openNoticeWindowEvent);
    schema.Required("noNetworkString", noNetworkString);
    schema.Action("ShowNotice", &NoticeTextManager::ShowNotice);
    schema.Action("ShowNoNetworkNotice", &NoticeTextManager::ShowNoNetworkNotice);
}

void NoticeTextManager::ShowNotice(const std::string& newText) {
    // Stored before the event is raised, because a window that opens in response reads it straight
    // away.
    text = newText;
    openNoticeWindowEvent->Raise();
}

bool NoticeTextManager::CanShow() const {
    return !openNoticeWindowEvent->IsNull();
}

void NoticeWindow::Describe(engine::Schema& schema) {
    schema.Required("noticeTextManager", noticeTextManager);
    schema.Required("noticeText", noticeText);
    schema.Action("SetDescriptionText", &NoticeWindow::SetDescriptionText);
}

// Copies the text as it stands at the time of the call. A notice stored afterwards appears only
// when this runs again.
void NoticeWindow::SetDescriptionText() {
    noticeText->SetText(noticeTextManager->Text());
}
