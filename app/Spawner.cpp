/*
 * OnStart loads the template, sets out the copies and keeps a reference to each in made_, which
 * Made() counts; OnApplicationQuit separately logs the watched spinner's angle.
 */
#include "app/Spawner.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace tarnvale::app {

// Keys absent from the JSON keep the defaults in Settings, so data without a count makes one copy.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Spawner::Settings, item, count, spacing, parent, watch)
TARNVALE_REGISTER_COMPONENT(Spawner);

void Spawner::OnStart() {
    auto templ = settings_.item.Load();
    if (!templ) {
        engine::Log::Error("Spawner: no template at '" + settings_.item.path + "'");
        return;
    }
    engine::Transform* under = settings_.parent ? &settings_.parent->GetTransform() : nullptr;
    const engine::Vector3 origin = under ? under->Position() : GetTransform().Position();
    for (int i = 0; i < settings_.count; ++i) {
        // The offset runs along x, unturned by the parent's rotation: spacing 1.5 and count 3 give
        // 0, 1.5 and 3. A count of 0 makes none.
        const engine::Vector3 at = origin + engine::Vector3(settings_.spacing * static_cast<float>(i), 0, 0);
        made_.emplace_back(&engine::Instantiate(*templ, at, engine::Quaternion(1, 0, 0, 0), under));
    }
    engine::Log::Message("Spawner: made " + std::to_string(made_.size()) + " '" + templ->name + "' under '" +
                         (under ? under->GetGameObject().Name() : std::string("the scene")) + "'");
}

void Spawner::OnApplicationQuit() {
    if (!settings_.watch) return;
    char text[96];
    // snprintf cuts the text at 95 characters, so a very long object name can push out the angle.
    std::snprintf(text, sizeof text, "Spawner: '%s' turned to %.1f degrees",
                  settings_.watch->GetGameObject().Name().c_str(),
                  static_cast<double>(settings_.watch->GetTransform().EulerAngles().y));
    engine::Log::Message(text);
}

}  // namespace tarnvale::app
