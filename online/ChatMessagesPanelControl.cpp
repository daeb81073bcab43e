/*
 * Wires the quick-chat buttons and opens or closes the body that holds the phrases. Init() binds
 * each button to its handler; a phrase button goes through SayMsg(), which closes the body and
 * hands the phrase to ChatManager, while the open button toggles the body. Show() and Hide()
 * replace the base versions without calling them and only switch the body and the visual state.
 */
#include "online/ChatMessagesPanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "online/ChatManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ChatMessagesPanelControl::Settings, PanelControl::Settings, body, firstBtn, secondBtn,
                              thirdBtn, fourthBtn, fifthBtn, sixthBtn, openMessagesBtn)
TARNVALE_REGISTER_COMPONENT(ChatMessagesPanelControl);

// A missing button is logged and skipped, so the others still get their handlers. Clearing the
// click event first means that a repeated Init() does not make one click post a phrase twice.
void ChatMessagesPanelControl::Bind(const engine::Ref<ui::Button>& button,
                                    void (ChatMessagesPanelControl::*handler)()) {
    ui::Button* target = button.Get();
    if (target == nullptr) {
        Console::Error("ChatMessagesPanelControl", "Init()", GetGameObject().Name(), "misses a chat button");
        return;
    }
    target->OnClick().Clear();
    // The handler is a member pointer, so the lambda keeps it together with this and calls it on
    // this panel.
    Listen(target->OnClick(), [this, handler] { (this->*handler)(); });
}

void ChatMessagesPanelControl::Init() {
    Bind(settings_.firstBtn, &ChatMessagesPanelControl::SayFirstMsg);
    Bind(settings_.secondBtn, &ChatMessagesPanelControl::SaySecondMsg);
    Bind(settings_.thirdBtn, &ChatMessagesPanelControl::SayThirdMsg);
    Bind(settings_.fourthBtn, &ChatMessagesPanelControl::SayFourthMsg);
    Bind(settings_.fifthBtn, &ChatMessagesPanelControl::SayFifthMsg);
    Bind(settings_.sixthBtn, &ChatMessagesPanelControl::SaySixthMsg);
    Bind(settings_.openMessagesBtn, &ChatMessagesPanelControl::ClickChatMessages);
    if (!settings_.body) Console::Error("ChatMessagesPanelControl", "Init()", GetGameObject().Name(), "has no body");
}

void ChatMessagesPanelControl::Show() {
    if (engine::GameObject* body = settings_.body.Get()) body->SetActive(true);
    SetState(VisualState::Show);
}

void ChatMessagesPanelControl::Hide() {
    if (engine::GameObject* body = settings_.body.Get()) body->SetActive(false);
    SetState(VisualState::Hide);
}

void ChatMessagesPanelControl::SayMsg(ChatMessages type) {
    // Closing comes first and does not depend on the chat: without a ChatManager the body still
    // closes and the phrase is dropped.
    Hide();
    if (ChatManager* chat = ChatManager::Instance()) chat->Say(type);
}

void ChatMessagesPanelControl::SayFirstMsg() { SayMsg(ChatMessages::First); }
void ChatMessagesPanelControl::SaySecondMsg() { SayMsg(ChatMessages::Second); }
void ChatMessagesPanelControl::SayThirdMsg() { SayMsg(ChatMessages::Third); }
void ChatMessagesPanelControl::SayFourthMsg() { SayMsg(ChatMessages::Fourth); }
void ChatMessagesPanelControl::SayFifthMsg() { SayMsg(ChatMessages::Fifth); }
void ChatMessagesPanelControl::SaySixthMsg() { SayMsg(ChatMessages::Sixth); }

void ChatMessagesPanelControl::ClickChatMessages() {
    const engine::GameObject* body = settings_.body.Get();
    // The body's own active flag decides, not the visual state, so the toggle stays right if the
    // body was switched from elsewhere. Without a body each click takes the Show() branch.
    if (body != nullptr && body->ActiveSelf()) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace tarnvale
