#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/IWrapContent.h"
#include "foundation/ui/ManualBoundsScrollView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// Keeps the entries of a long scrolling list end to end and, once Wrap has
// run, activates only those inside the visible region, again at every
// scroll step.
class WrapScrollItemContent final : public engine::Component {
public:
    struct Settings {
        engine::Ref<engine::Transform> scrollContentRoot;
        engine::Ref<ManualBoundsScrollView> scrollView;
    };
    void Configure(const Settings& settings);

    // The entry must be a component.
    void Add(IWrapContent& newItem);
    void Clear() { items_.clear(); }
    void Reposition();
    void Wrap();
    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    bool IsHorizontal() const;
    // The scroll view's panel; on first use its clip-moved callback becomes Wrap.
    ui::Panel* Panel();

    std::vector<IWrapContent*> Items() const;

private:
    std::vector<engine::Ref<engine::Component>> items_;
    engine::Ref<engine::Transform> scrollContentRoot_;
    engine::Ref<ManualBoundsScrollView> scrollView_;
    engine::Ref<ui::Panel> panel_;
};

TARNVALE_UI_DECLARE_SETTINGS(WrapScrollItemContent::Settings);

}  // namespace tarnvale
