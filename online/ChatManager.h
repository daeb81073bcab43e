#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/SingletonComponent.h"
#include "online/ChatMessages.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Label;
}  // namespace ui
class Timer;

// The level's quick chat: the posted phrases as a few lines, newest on top,
// all gone together lifeTime seconds after the newest. Local to this screen:
// nothing goes to the server.
class ChatManager final : public SingletonComponent<ChatManager> {
public:
    struct Settings {
        // Newest line first.
        std::vector<engine::Ref<ui::Label>> messageLbls;
        float lifeTime = 3.0f;
    };
    void Configure(const Settings& settings);

    void Say(ChatMessages type);

    const std::vector<engine::Ref<ui::Label>>& MessageLbls() const { return messageLbls_; }
    float LifeTime() const { return lifeTime_; }
    // Made on first use on this object, in game time; nullptr without a
    // timer manager in the scene (logged by the lookup).
    Timer* LifeTimer();

private:
    void Hear(ChatMessages type);
    static std::string_view GetMsgTextByType(ChatMessages type);
    void ClearChat(Timer& timer);

    std::vector<engine::Ref<ui::Label>> messageLbls_;
    float lifeTime_ = 3.0f;
    engine::Ref<Timer> lifeTimer_;
    engine::ListenHandle clearChat_;
};

TARNVALE_UI_DECLARE_SETTINGS(ChatManager::Settings);

}  // namespace tarnvale
