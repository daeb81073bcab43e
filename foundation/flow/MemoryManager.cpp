#include "foundation/flow/MemoryManager.h"

#include "foundation/flow/DiagnosticLog.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(MemoryManager);

void MemoryManager::OnCreate() {
    engine::KeepAcrossScenes(GetGameObject());
    Listen(engine::Application::LowMemory, [this](const std::string& notice) { MemoryWarning(notice); });
}

void MemoryManager::MemoryWarning(const std::string& msg) {
    // The device's text: printable only.
    const std::string line =
        engine::AsciiText::Printable(msg) + " " + TextFormat::FloatText(engine::Time::RealTimeSinceStart());
    // Without the on-screen log (a build without diagnostics) the notice still reaches a reader.
    DiagnosticLog::Write(line);
}

}  // namespace tarnvale
