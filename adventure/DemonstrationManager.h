#pragma once

#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// Which unit of the showroom is on show; next and previous wrap around.
class DemonstrationManager final : public SingletonComponent<DemonstrationManager> {
public:
    struct Settings {
        std::vector<engine::Ref<engine::Transform>> persons;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The showroom's scene, from data/scenes/Demostration.json; nothing in the
    // game loads it, it is opened directly.
    static constexpr const char* kSceneName = "Demostration";
    static void RegisterScene();

    engine::Event<void(engine::Transform&)> CurrentPersonChanged;

    int CurrentPersonIndex() const { return currentPersonIndex_; }
    // Wrapped into the list, so -1 is the last.
    void SetCurrentPersonIndex(int value);
    engine::Transform* CurrentPerson() const { return currentPerson_.Get(); }
    void SetCurrentPerson(engine::Transform* person);
    void NextPerson();
    void PreviousPerson();
    const std::vector<engine::Ref<engine::Transform>>& Persons() const { return settings_.persons; }

protected:
    virtual void OnCurrentPersonChanged(engine::Transform& person);

private:
    void ShowPersonAt(int index);

    Settings settings_;
    engine::Ref<engine::Transform> currentPerson_;
    int currentPersonIndex_ = 0;
};

}  // namespace tarnvale
