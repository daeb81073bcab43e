#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class FireEvent;

// A numbered group of fireplaces whose marks blink on the map until they are
// lit: at the game start, or when a dialog asks for the group.
class LightFireplacesEvent final : public engine::Component {
public:
    struct Settings {
        bool runAtStart = false;
        int eventNumber = 0;
        std::vector<engine::Ref<FireEvent>> fireplaces;
    };
    void Configure(const Settings& settings);

    bool RunAtStart() const { return settings_.runAtStart; }
    int EventNumber() const { return settings_.eventNumber; }
    // The group's fireplaces not lit yet.
    std::vector<FireEvent*> Fireplaces() const;

    // A blinking mark on each fireplace of the group still unlit.
    void Run();

protected:
    void OnCreate() override;

private:
    void GameStarted();
    void Fire_OnLighted(FireEvent& fire);

    struct Member {
        engine::Ref<FireEvent> fire;
        engine::ListenHandle lighted;
    };
    Settings settings_;
    std::vector<Member> fireplaces_;
};

}  // namespace tarnvale
