/*
 * Shows quick-chat phrases on a fixed row of labels and clears them after a pause. Say() passes
 * the phrase to Hear(), which restarts the life timer, moves the old texts one label down and
 * writes the new one on top. ClearChat() empties the labels when the timer runs out. The texts
 * live in the labels alone; no separate history is kept.
 */
#include "online/ChatManager.h"

#include <cmath>
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ChatManager::Settings, messageLbls, lifeTime)
TARNVALE_REGISTER_COMPONENT(ChatManager);

void ChatManager::Configure(const Settings& settings) {
    messageLbls_ = settings.messageLbls;
    if (messageLbls_.empty()) {
        Console::Error("ChatManager", "Configure()", "no message labels; phrases are not shown");
    }
    // An infinite, NaN or non-positive time falls back to the default from a fresh Settings, so
    // the timer is not started with an unusable value.
    if (std::isfinite(settings.lifeTime) && settings.lifeTime > 0.0f) {
        lifeTime_ = settings.lifeTime;
    } else {
        Console::Error("ChatManager", "Configure()", "lifeTime", settings.lifeTime,
                       "is not a positive time; the default", Settings{}.lifeTime, "is kept");
        lifeTime_ = Settings{}.lifeTime;
    }
}

Timer* ChatManager::LifeTimer() {
    if (Timer* timer = lifeTimer_.Get()) return timer;
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) return nullptr;
    lifeTimer_ = &timers->GetTimer(GetGameObject(), false);
    return lifeTimer_.Get();
}

void ChatManager::Say(ChatMessages type) { Hear(type); }

void ChatManager::Hear(ChatMessages type) {
    if (Timer* timer = LifeTimer()) {
        // Each phrase starts the full time again: with 3 seconds, a phrase posted 2 seconds after
        // another keeps both visible until second 5.
        timer->StopTimer();
        timer->StartTimer(lifeTime_);
        // Taken again on every phrase, so the handler is there once.
        Drop(clearChat_);
        clearChat_ = Listen(timer->OnTimeOutTick, [this](Timer& ticked) { ClearChat(ticked); });
    }
    if (messageLbls_.empty()) return;
    // Goes from the oldest line up, so each text is copied before it is overwritten; the other
    // direction would spread the top text over all lines. The check for an empty list above keeps
    // size() - 1 from wrapping around.
    for (std::size_t i = messageLbls_.size() - 1; i > 0; --i) {
        ui::Label* line = messageLbls_[i].Get();
        const ui::Label* newer = messageLbls_[i - 1].Get();
        if (line != nullptr) line->SetText(newer != nullptr ? newer->Text() : std::string());
    }
    const std::string_view text = GetMsgTextByType(type);
    if (ui::Label* newest = messageLbls_.front().Get()) newest->SetText(text);
    Console::Log("ChatManager", "Hear()", "the chat shows '" + std::string(text) + "'");
}

// The views point at string literals, so they stay valid after the call. The last return serves
// values outside the enum.
std::string_view ChatManager::GetMsgTextByType(ChatMessages type) {
    switch (type) {
        case ChatMessages::First: return "Cover me";
        case ChatMessages::Second: return "Go! Go! Go!";
        case ChatMessages::Third: return "Sector Clear";
        case ChatMessages::Fourth: return "Enemy down";
        case ChatMessages::Fifth: return "Storm the Front";
        case ChatMessages::Sixth: return "Stick Together Team";
    }
    return "Empty";
}

void ChatManager::ClearChat(Timer& timer) {
    timer.StopTimer();
    for (const engine::Ref<ui::Label>& held : messageLbls_) {
        if (ui::Label* line = held.Get()) line->SetText("");
    }
}

}  // namespace tarnvale
