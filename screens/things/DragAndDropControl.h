#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/ui/Sprite.h"
#include "screens/things/DragAndDropPlace.h"

namespace tarnvale {

// The scene's one drag: it draws the dragged thing's icon under the pointer,
// remembers which widget started the drag, and finds the drop places under
// the pointer when the drag ends. Each widget decides itself what its drop
// does; a second widget's drag while one is under way is ignored.
class DragAndDropControl final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::Sprite> dradIcon;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // What the drop handlers search: the layer named "UI", this far.
    static constexpr float kDropDistance = 1000.0f;
    static int DropMask();

    // The control of the scene; nullptr when it has none.
    static DragAndDropControl* Instance() { return instance_.Get().Get(); }

    // Ignored while another drag is under way, or without a control (logged).
    static void BeginDrag(engine::Component& sender, std::string_view iconName);
    // Only the sender of the drag under way ends it: `needHide` also forgets
    // it and hides the icon; the icon stops following the pointer either way.
    static void EndDrag(const engine::Component& sender, bool needHide);
    // Ends whatever drag is under way, whoever started it.
    static void Relese();
    static bool IsDragging();
    static engine::Component* CurrentSender();

    // The drop places under the pointer, in the order of the ray's hits
    // (nearest first, so the place on top comes first); an object that
    // carries a filter marker and no place ends the search.
    static std::vector<DragAndDropPlace*> GetBottomObjects(int filterMask, float distance);
    static DragAndDropPlace* GetBottomObject(int filterMask, float distance);
    // The component T on the first place's owner, or on every place's owner
    // (places without owner or without T skipped).
    template <class T>
    static T* GetBottomObjectIs(int filterMask, float distance);
    template <class T>
    static std::vector<T*> GetBottomObjectsIs(int filterMask, float distance);

    ui::Sprite* DragIcon() const { return settings_.dradIcon.Get(); }
    // Half the screen in UI units (the screen is 768 of them high).
    engine::Vector2 HalfScreen() const { return halfScreen_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StartDrag(engine::Component& sender, std::string_view iconName);
    void StopDrag(bool needHide);
    void ReleaseDrag();
    void FollowPointer();
    void ComputeHalfScreen();

    Settings settings_;
    engine::Ref<engine::Component> currentSender_;
    engine::Vector2 halfScreen_{0, 0};
    bool halfScreenKnown_ = false;

    static inline engine::Static<engine::Ref<DragAndDropControl>> instance_{};
};

template <class T>
T* DragAndDropControl::GetBottomObjectIs(int filterMask, float distance) {
    DragAndDropPlace* place = GetBottomObject(filterMask, distance);
    engine::GameObject* owner = place != nullptr ? place->Owner() : nullptr;
    return owner != nullptr ? owner->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> DragAndDropControl::GetBottomObjectsIs(int filterMask, float distance) {
    std::vector<T*> found;
    for (DragAndDropPlace* place : GetBottomObjects(filterMask, distance)) {
        engine::GameObject* owner = place->Owner();
        if (owner == nullptr) continue;
        if (T* component = owner->GetComponent<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace tarnvale
