/*
 * Smooths the unscaled frame time into a frame rate and keeps a rolling message log, each shown on
 * its own label. OnUpdate computes the numbers every frame, while OnPhysicsStep writes the labels.
 * The switches and the log are static, so messages can be logged without an instance.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// The developer's frame-time read-out and on-screen log of the last twenty
// messages. Also the one place that sets the application's frame rate.
class FPSdisplay final : public SingletonComponent<FPSdisplay> {
public:
    enum class AnchorPlace : std::int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    struct Settings {
        engine::Ref<ui::Label> fpsLbl;
        engine::Ref<ui::Label> logsLbl;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr std::size_t kLogLines = 20;
    static constexpr int kTargetFrameRate = 60;
    // Weight of the newest frame in the smoothed frame time.
    static constexpr float kSmoothing = 0.1f;

    static bool IsOn() { return isOn_.Get(); }
    static bool IsOnLog() { return isOnLog_.Get(); }
    static void SetIsOnLog(bool on) { isOnLog_ = on; }
    static void Log(std::string_view text);
    static const std::array<std::string, kLogLines>& Logs() { return logs_.Get(); }
    static const std::string& AllLogs() { return allLogs_.Get(); }

    // Flips the shared switch and sets the object's active state to match it.
    void ShowTrigger();
    void MemoryWarning(std::string_view message) { Log(message); }

    float DeltaTime() const { return deltaTime_; }
    float Fps() const { return fps_; }
    float Msec() const { return msec_; }
    // "16.7 ms (60 fps)".
    static std::string FrameText(float msec, float fps);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    Settings settings_;
    // Moves a tenth of the way to each new frame time: from 0.016 s, a frame of 0.036 s brings it
    // to 0.018 s.
    float deltaTime_ = 0.0f;
    float fps_ = 0.0f;
    float msec_ = 0.0f;

    // Off at first, so OnStart deactivates the object until ShowTrigger turns it on.
    static inline engine::Static<bool> isOn_{false};
    static inline engine::Static<bool> isOnLog_{true};
    // Newest first: Log shifts the lines down by one and drops the last.
    static inline engine::Static<std::array<std::string, kLogLines>> logs_{};
    // The lines joined into one text, which OnPhysicsStep compares with the label to set it only
    // after a change.
    static inline engine::Static<std::string> allLogs_{};
};

TARNVALE_UI_DECLARE_SETTINGS(FPSdisplay::Settings);

}  // namespace tarnvale
