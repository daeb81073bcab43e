#pragma once

#include <vector>

#include "app/Spinner.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale::app {

// Lays out copies of a template in a row under an object of the scene when
// it starts, and reports at quit how far the spinner it watches has turned.
class Spawner final : public engine::Component {
public:
    struct Settings {
        engine::TemplateRef item;
        int count = 1;
        float spacing = 1.0f;
        engine::Ref<engine::GameObject> parent;
        engine::Ref<Spinner> watch;
    };
    void Configure(const Settings& settings) { settings_ = settings; }
    int Made() const { return static_cast<int>(made_.size()); }

protected:
    void OnStart() override;
    void OnApplicationQuit() override;

private:
    Settings settings_;
    std::vector<engine::Ref<engine::GameObject>> made_;
};

}  // namespace tarnvale::app
