#include "foundation/flow/MemoryManager.h"

#include "foundation/tools/Console.h"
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
    if (noticeLog_ != nullptr) {
        noticeLog_(line);
    } else {
        // No on-screen log in this build; the notice still reaches a reader.
        Console::Warning(line);
    }
}

}  // namespace tarnvale
