#include "diagnostics/FPSdisplay.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/flow/DiagnosticLog.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(FPSdisplay::Settings, fpsLbl, logsLbl)
TARNVALE_REGISTER_COMPONENT(FPSdisplay);

namespace {

// The diagnostic lines (low memory, the map's zoom) go to this on-screen log wherever it is built.
const bool kFpsNoticeLogWired = (DiagnosticLog::SetSink(&FPSdisplay::Log), true);

}  // namespace

void FPSdisplay::Log(std::string_view text) {
    if (!isOnLog_.Get()) return;
    auto& logs = *logs_;
    for (std::size_t i = logs.size() - 1; i > 0; --i) logs[i] = std::move(logs[i - 1]);
    logs[0] = std::string(text);
    std::string all;
    for (const std::string& line : logs) {
        all += line;
        all += '\n';
    }
    allLogs_ = std::move(all);
}

std::string FPSdisplay::FrameText(float msec, float fps) {
    // Rounded by hand: the read-out is the same whatever the machine's locale.
    const long long tenths = std::llround(static_cast<double>(msec) * 10.0);
    const long long wholeFps = std::llround(static_cast<double>(fps));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " ms (" + std::to_string(wholeFps) +
           " fps)";
}

void FPSdisplay::ShowTrigger() {
    isOn_ = !isOn_.Get();
    GetGameObject().SetActive(isOn_.Get());
}

void FPSdisplay::OnStart() {
    if (!isOn_.Get()) GetGameObject().SetActive(false);
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

void FPSdisplay::OnUpdate() {
    deltaTime_ += (engine::Time::UnscaledDeltaTime() - deltaTime_) * kSmoothing;
    if (deltaTime_ <= 0.0f) return;
    fps_ = 1.0f / deltaTime_;
    msec_ = deltaTime_ * 1000.0f;
}

void FPSdisplay::OnPhysicsStep() {
    // Before the first frame there is no rate to show.
    if (deltaTime_ > 0.0f) {
        if (ui::Label* label = settings_.fpsLbl.Get()) label->SetText(FrameText(msec_, fps_));
    }
    if (ui::Label* logs = settings_.logsLbl.Get(); logs != nullptr && logs->Text() != allLogs_.Get()) {
        logs->SetText(allLogs_.Get());
    }
}

}  // namespace tarnvale
