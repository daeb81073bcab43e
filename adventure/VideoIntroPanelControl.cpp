/*
 * Plays the intro clip with its language's music once the scene has loaded, and ends it through
 * one of two exits. OnCreate loads the clip and hooks the skip button and the scene-loaded event;
 * Init then either leaves through Hide or starts Playback, which shows the video, waits and calls
 * HideVideo. A second tap on the skip button reaches HideVideo early. Both exits meet in
 * AnnounceEnd, where ended_ lets the end through once, and both switch the object off.
 */
#include "adventure/VideoIntroPanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/Locale.h"
#include "profile/LocalizationManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(VideoIntroPanelControl::Settings, intro, panel, skipBtn, introVideoKey, introMusicKey, tapLabel,
                     tapTimerInSeconds, isPlay)
TARNVALE_REGISTER_COMPONENT(VideoIntroPanelControl);

namespace {

constexpr const char* kVideoIntroClass = "VideoIntroPanelControl";

std::string VideoIntroLanguage() { return LocalizationManager::Instance().LocaleValue(); }

void VideoIntroShowObject(const engine::Ref<ui::Label>& label, bool shown) {
    if (ui::Label* tap = label.Get()) tap->GetGameObject().SetActive(shown);
}

}  // namespace

void VideoIntroPanelControl::OnCreate() {
    tapCount_ = 0;
    // English picks the _en track and every other language the _ru one: the key "theme" becomes
    // theme_en or theme_ru.
    localeMusic_ = settings_.introMusicKey + (VideoIntroLanguage() == Locale::kEnglishLanguage ? "_en" : "_ru");
    engine::VideoPlayer* player = settings_.intro.Get();
    if (!engine::Files::IsPlainFileName(settings_.introVideoKey)) {
        // The key becomes a path: only a plain file name may reach the folder.
        Console::Error(kVideoIntroClass, "OnCreate()", "the clip name", settings_.introVideoKey,
                       "is not a plain file name; the intro is not played");
    } else if (player == nullptr) {
        Console::Error(kVideoIntroClass, "OnCreate()", "no video player; the intro is not played");
    } else if (std::optional<engine::VideoClip> clip =
                   engine::VideoPlayer::LoadClip(std::string(kVideoFolder) + settings_.introVideoKey)) {
        player->SetClip(std::move(clip));
        player->Prepare();
        // Set only here; the other branches leave it false, and Init then ends the intro through
        // Hide.
        clipLoaded_ = true;
    } else {
        Console::Error(kVideoIntroClass, "OnCreate()", "no clip", settings_.introVideoKey, "; the intro ends at once");
    }
    if (ui::EventListener* skip = settings_.skipBtn.Get()) {
        Listen(skip->OnClick(), [this](engine::GameObject&) { SkipTap(); });
    }
    Drop(sceneLoaded_);
    sceneLoaded_ = Listen(engine::SceneManager::SceneLoaded, [this](const std::string&) { Init(); });
}

// The event is static and outlives this object, so its listeners are cleared here and must
// subscribe again for a later menu load.
void VideoIntroPanelControl::OnDestroy() { OnVideoEnd.Clear(); }

void VideoIntroPanelControl::Init() {
    // Init runs for one scene load only; left in place, the listener would start it again on the
    // next.
    Drop(sceneLoaded_);
    if (isPlayed_.Get() || !settings_.isPlay || !clipLoaded_) {
        Hide();
        return;
    }
    StartRoutine(Playback());
}

engine::Routine VideoIntroPanelControl::Playback() {
    co_await engine::WaitRealSeconds{kStartDelay};
    Show();
    // The wait is a fixed length, not the clip's own: HideVideo comes about 1 + 37 = 38 real
    // seconds after Init unless a skip ends it first.
    co_await engine::WaitRealSeconds{kVideoSeconds};
    HideVideo();
}

void VideoIntroPanelControl::Show() {
    if (ui::Panel* panel = settings_.panel.Get()) panel->GetGameObject().SetActive(true);
    AudioManager::PlayIntroMusic(localeMusic_);
    if (engine::VideoPlayer* player = settings_.intro.Get()) player->Play();
}

void VideoIntroPanelControl::Hide() {
    Console::Log(kVideoIntroClass, "the intro ends unplayed:",
                 isPlayed_.Get() ? "played already" : (settings_.isPlay ? "no clip" : "turned off"));
    AnnounceEnd();
    GetGameObject().SetActive(false);
}

void VideoIntroPanelControl::HideVideo() {
    if (!ended_) Console::Log(kVideoIntroClass, "the intro ends after playing");
    // Set before AnnounceEnd, so a listener of OnVideoEnd that asks IsPlayed() gets true. Hide
    // leaves the flag as it was.
    isPlayed_ = true;
    (void)AudioManager::Stop(localeMusic_);
    if (engine::VideoPlayer* player = settings_.intro.Get()) player->Stop();
    AnnounceEnd();
    // Inactive, the object also ends a playback still waiting.
    GetGameObject().SetActive(false);
    VideoIntroShowObject(settings_.tapLabel, false);
}

void VideoIntroPanelControl::AnnounceEnd() {
    // Once per menu load, however the intro ended.
    if (ended_) return;
    // Set before the event is raised, so a listener that ends the intro again cannot announce it
    // twice.
    ended_ = true;
    (void)OnVideoEnd.Raise();
    AudioManager::OnIntroVideoEnded();
}

void VideoIntroPanelControl::SkipTap() {
    ++tapCount_;
    if (Timer* timer = TapTimer()) {
        // A new tap replaces the earlier subscription, so one tick is counted once.
        Drop(secondTicks_);
        secondTicks_ = Listen(timer->OnSecondTick, [this] { UpdateSkipLabel(); });
    }
    VideoIntroShowObject(settings_.tapLabel, true);
    if (tapCount_ > 1) HideVideo();
}

void VideoIntroPanelControl::UpdateSkipLabel() {
    // With a limit of 3, the first two ticks return; the third hides the prompt and zeroes both
    // counters, so a later tap counts as the first again.
    ++currentTimerInSeconds_;
    if (currentTimerInSeconds_ < settings_.tapTimerInSeconds) return;
    Drop(secondTicks_);
    VideoIntroShowObject(settings_.tapLabel, false);
    tapCount_ = 0;
    currentTimerInSeconds_ = 0;
}

Timer* VideoIntroPanelControl::TapTimer() {
    if (!tapTimer_) {
        TimerManager* timers = TimerManager::Instance();
        // Without a timer nothing resets tapCount_, so the second tap skips however late it comes.
        if (timers == nullptr) {
            Console::Error(kVideoIntroClass, "TapTimer", "no timer manager; the prompt stays until the next tap");
            return nullptr;
        }
        Timer& timer = timers->GetTimer(GetGameObject(), false);
        timer.StartTimer();
        tapTimer_ = &timer;
    }
    return tapTimer_.Get();
}

}  // namespace tarnvale
