/*
 * Fills the gaps left by managers that are already alive: OnCreate collects what exists, then
 * instantiates a template for each one still wanted. A template that fails to load is logged and
 * skipped, so the remaining steps still run.
 */
#include "foundation/flow/Startup.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/flow/MemoryManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/services/SystemBars.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Startup::Settings, memoryManagerTemplate, audioManagerTemplate,
                                                globalTimeStatistic)
TARNVALE_REGISTER_COMPONENT(Startup);

namespace {

engine::GameObject* Create(const engine::TemplateRef& ref, const char* what) {
    const std::shared_ptr<const engine::Template> templ = ref.Load();
    if (!templ) {
        Console::Error("Startup", "OnCreate()", "no template for the", what, "at", ref.path);
        return nullptr;
    }
    return &engine::Instantiate(*templ);
}

}  // namespace

void Startup::OnCreate() {
    // Both flags start false, so with no subscriber to mark them both objects are made.
    ExistingManagers existing;
    (void)ActionExtension::SafeInvoke(OnCheckManagers, existing);
    if (!existing.audioManager) (void)Create(settings_.audioManagerTemplate, "audio manager");
    if (!MemoryManager::IsInstanceExist()) {
        if (engine::GameObject* made = Create(settings_.memoryManagerTemplate, "memory manager")) {
            // Create has already loaded this same reference, so the template is taken as present
            // here.
            made->SetName(settings_.memoryManagerTemplate.Load()->name);
        }
    }
    if (!existing.globalTimeStatistic) {
        (void)Create(settings_.globalTimeStatistic, "activity-time counter");
    }
    // The status bar decides for both: when it is already hidden, the navigation bar is not
    // touched.
    if (!platform::SystemBars::StatusBarHidden()) {
        platform::SystemBars::SetNavigationBarHidden(true);
        platform::SystemBars::SetStatusBarHidden(true);
    }
}

}  // namespace tarnvale
