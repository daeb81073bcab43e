#pragma once

#include "foundation/ui/ManualBoundsScrollView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Grid.h"

namespace tarnvale {

// Keeps a bag list right after its grid lays the rows out: the grid's
// collider covers the rows (drops and drags find the whole list) and the
// scroll view measures its content again on its next update.
class BagSlotsController final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::Grid> grid;
        engine::Ref<ManualBoundsScrollView> scrollList;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

protected:
    void OnCreate() override;

private:
    void UpdateWidgetCollider();

    Settings settings_;
};

}  // namespace tarnvale
