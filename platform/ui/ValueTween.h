#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Tween.h"

namespace tarnvale::ui {

// The shell of the tweens that move one number of their object from `from`
// to `to` (an alpha, a height). Kind says how the number is read from an
// object and written to its own:
//   static V ValueOn(const engine::GameObject& object, V orElse);  // orElse: nothing to read
//   void Write(float value);  (the shell is its friend)
// The default is a whole number: clang takes no float as a template argument yet.
template <class Kind, class V, int kDefault>
class ValueTween : public Tween {
public:
    struct Settings : Tween::Settings {
        V from = static_cast<V>(kDefault);
        V to = static_cast<V>(kDefault);
    };
    void Configure(const Settings& settings) {
        Tween::Configure(settings);
        from_ = settings.from;
        to_ = settings.to;
    }

    // The object's tween of this kind (added when missing) from the value it
    // has now to `value`, replacing a running one and its callbacks.
    static Kind& Start(engine::GameObject& object, float duration, V value, float delay = 0) {
        // Read before the tween exists: adding one samples nothing.
        const V current = Kind::ValueOn(object, value);
        Kind& tween = Restart<Kind>(object, duration, delay);
        tween.from_ = current;
        tween.to_ = value;
        return tween;
    }

    V From() const { return from_; }
    V To() const { return to_; }
    void SetFrom(V value) { from_ = value; }
    void SetTo(V value) { to_ = value; }

protected:
    void Apply(float eased) final {
        const float from = static_cast<float>(from_);
        static_cast<Kind&>(*this).Write(from + (static_cast<float>(to_) - from) * eased);
    }

private:
    V from_ = static_cast<V>(kDefault);
    V to_ = static_cast<V>(kDefault);
};

}  // namespace tarnvale::ui
