#pragma once

#include <cstdint>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// A currency counter of the in-level interface: the flying rewards land on
// it. Only what the effects need for now: showing it and refreshing its text.
class HUDCounter final : public CachedComponent {
public:
    enum class Kind : std::int32_t { Gold = 0, Runes = 1, Chests = 2 };

    struct Settings {
        Kind kind = Kind::Gold;
        engine::Ref<ui::Label> label;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // With a tween player on the object: at once (its end state) or played in.
    void Show(bool immediately);
    // A negative amount shows the profile's current total of the counter's kind.
    void UpdateCounter(int amount);

    int ShownValue() const { return shown_; }
    Kind GetKind() const { return settings_.kind; }

private:
    Settings settings_;
    int shown_ = 0;
};

}  // namespace tarnvale
