#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Static.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class Timer;

namespace engine {
class VideoPlayer;
}  // namespace engine

namespace ui {
class EventListener;
class Label;
class Panel;
}  // namespace ui

// The intro video of the menu, played once per run with its own music; a
// second tap within a few seconds skips it. Its end, played, skipped or not
// played at all, is announced once per menu load.
class VideoIntroPanelControl final : public CachedComponent {
public:
    // The folder of the intro clips among the resources.
    static constexpr const char* kVideoFolder = "Intro/Video/";
    // Before the video starts, and how long it is given, in real seconds.
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kVideoSeconds = 37.0f;

    struct Settings {
        engine::Ref<engine::VideoPlayer> intro;
        engine::Ref<ui::Panel> panel;
        engine::Ref<ui::EventListener> skipBtn;
        std::string introVideoKey;
        std::string introMusicKey;
        engine::Ref<ui::Label> tapLabel;
        int tapTimerInSeconds = 3;
        bool isPlay = true;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void()> OnVideoEnd;
    static bool IsPlayed() { return isPlayed_.Get(); }

    void Init();
    void Show();
    void Hide();
    void HideVideo();
    void UpdateSkipLabel();
    // Made and started on first use, on this object, in game time; nullptr
    // (logged) without a timer manager.
    Timer* TapTimer();

    const std::string& LocaleMusic() const { return localeMusic_; }
    int TapCount() const { return tapCount_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SkipTap();
    void AnnounceEnd();
    engine::Routine Playback();

    Settings settings_;
    std::string localeMusic_;
    int tapCount_ = 0;
    int currentTimerInSeconds_ = 0;
    bool clipLoaded_ = false;
    bool ended_ = false;
    engine::Ref<Timer> tapTimer_;
    engine::ListenHandle sceneLoaded_;
    engine::ListenHandle secondTicks_;
    static inline engine::Static<bool> isPlayed_{false};
};

TARNVALE_UI_DECLARE_SETTINGS(VideoIntroPanelControl::Settings);

}  // namespace tarnvale
