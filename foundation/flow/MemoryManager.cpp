#include "foundation/flow/MemoryManager.h"

#include "foundation/tools/Console.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(MemoryManager);

void MemoryManager::OnCreate() { engine::KeepAcrossScenes(GetGameObject()); }

void MemoryManager::MemoryWarning(const std::string& msg) {
    // The platform's text: printable only.
    Console::Warning(engine::AsciiText::Printable(msg), engine::Time::RealTimeSinceStart());
}

}  // namespace tarnvale
