#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/CachedComponent.h"
#include "levels/InfoBarArea.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

namespace ui {
class ProgressBar;
}
class CameraManager;
class GamePerson;

// What the health bars over units share: the bar showing the health share,
// the screen they were made on, the fades of their own alpha and placing
// over a point of the unit. The kinds (hero, ally, enemy, boss, altar, trap)
// add what they follow and when they show.
class UnitInfoBar : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::ProgressBar> health;
        // UI units above the anchor.
        float offsetY = 0;
        // Per second, for the kinds that glide after their unit.
        float moveSpeedFactor = 10;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The seconds of the fades of the bars that come and go with their units,
    // and of the bars of buildings and traps.
    static constexpr float kUnitFade = 0.2f;
    static constexpr float kBuildingFade = 0.1f;
    // A unit's bar says it showed or hid once its fade is over; a building's
    // (an altar's, a trap's) as its shorter fade starts.
    enum class Fading { WithUnit, WithBuilding };

    // Raised when the bar became visible or invisible.
    engine::Event<void()> OnShow;
    engine::Event<void()> OnHide;

    ui::ProgressBar* Health() const { return settings_.health.Get(); }
    float HealthValue() const;
    float OffsetY() const { return settings_.offsetY; }
    float MoveSpeedFactor() const { return settings_.moveSpeedFactor; }
    const InfoBarArea& Area() const { return area_; }
    // The bar's own alpha (its panel's, or its widget's).
    float Alpha() const;
    // Seen at all: the alpha is above 0.
    bool IsShow() const { return Alpha() > 0; }

    void ShowDone();
    void HideDone();

    // Where a unit's bar and its titles stand: its pivots, or the unit itself without one.
    static engine::Vector3 InfoAnchor(const GamePerson& person);
    static engine::Vector3 TitleAnchor(const GamePerson& person);

protected:
    // Takes the screen of the moment and the level's camera.
    void OnCreate() final;

    // current / max; nothing to show of a unit without maximum.
    void SetHealth(int current, int max);
    void SetAlphaNow(float alpha);
    // A fade of the bar's alpha that replaces a running one and its
    // completion; none when `completion` is empty.
    void FadeTo(float alpha, float seconds, std::function<void()> completion);

    struct Placing {
        // Stay put when the camera is missing or the point is not ahead of it.
        bool cameraTest = true;
        bool withOffset = true;
        // Past half a screen the bar jumps instead of gliding.
        bool jumpFar = false;
    };
    // Over `point`; `factor` is the share of the way from where it stands,
    // none for at once. False when it stayed.
    bool PlaceOver(const engine::Vector3& point, std::optional<float> factor, Placing placing);

private:
    Settings settings_;
    InfoBarArea area_;
    engine::Ref<CameraManager> cameras_;
};

// A bar bound to one owner of type O (a hero, an enemy, an altar...): it
// shows the owner's health from the binding on, knows whose it is and comes
// and goes with the fades of its kind.
template <class O, UnitInfoBar::Fading kFading>
class OwnedInfoBar : public UnitInfoBar {
public:
    O* Owner() const { return owner_.Get(); }
    [[nodiscard]] bool IsMyOwner(const O* owner) const {
        const O* mine = owner_.Get();
        return mine != nullptr && mine == owner;
    }
    // The share of the owner's health; the enemy's bar also shows or hides on it.
    virtual void UpdateHealth(GamePerson& /*person*/, int current, int max) { SetHealth(current, max); }

protected:
    // Takes `owner` and shows its health, now and at each change.
    void BindOwner(O& owner) {
        owner_ = &owner;
        Hear(health_, owner.OnHealthChanged,
             [this](GamePerson& person, int current, int max) { UpdateHealth(person, current, max); });
        UpdateHealth(owner, owner.Health(), owner.MaxHealth());
    }
    // Listens to `event` in place of whatever `handle` heard before: a bar
    // bound again must not hear its owners twice.
    template <class Sig, class F>
    void Hear(engine::ListenHandle& handle, engine::Event<Sig>& event, F&& handler) {
        Drop(handle);
        handle = Listen(event, std::forward<F>(handler));
    }
    void DropHealth() { Drop(health_); }

    void TweenToAlpha(float alpha, std::function<void()> completion) {
        FadeTo(alpha, kFading == Fading::WithUnit ? kUnitFade : kBuildingFade, std::move(completion));
    }
    void Show() {
        if constexpr (kFading == Fading::WithUnit) {
            TweenToAlpha(1, [this] { ShowDone(); });
        } else {
            TweenToAlpha(1, {});
            ShowDone();
        }
    }
    void Hide() {
        if constexpr (kFading == Fading::WithUnit) {
            TweenToAlpha(0, [this] { HideDone(); });
        } else {
            TweenToAlpha(0, {});
            HideDone();
        }
    }

    // Hidden at once, off its owner and its health, then handed back through
    // `released`; whoever listened to the bar is forgotten, so its next
    // owner's users start afresh.
    template <class Self>
    void ReleseTo(engine::Event<void(Self&)>& released, Self& self) {
        SetAlphaNow(0);
        DropHealth();
        owner_ = nullptr;
        (void)ActionExtension::SafeInvoke(released, self);
        OnShow.Clear();
        OnHide.Clear();
        released.Clear();
    }

private:
    engine::Ref<O> owner_;
    engine::ListenHandle health_;
};

// The bar over a unit that comes back (the hero, an ally): it hears the
// unit's death and respawn for as long as it lives, follows it half the way
// a frame and is released when it goes. The kind answers the death, the
// respawn and its placing.
template <class Self, class O>
class RespawningInfoBar : public OwnedInfoBar<O, UnitInfoBar::Fading::WithUnit> {
    using Base = OwnedInfoBar<O, UnitInfoBar::Fading::WithUnit>;

public:
    static constexpr float kFollowFactor = 0.5f;

    engine::Event<void(Self&)> OnRelese;

    using Base::Hide;
    using Base::Show;
    using Base::TweenToAlpha;

    void Init(O& owner) {
        this->BindOwner(owner);
        this->Hear(spawn_, owner.OnSpawn, [this](GamePerson& person) { Me().RespawnOwner(person); });
        this->Hear(death_, owner.OnDeath, [this](GamePerson& person) { Me().DeathOwner(person); });
        Show();
        Me().UpdatePosition(UnitInfoBar::InfoAnchor(owner), 1);
    }
    // Spawn and death stay heard: the respawn brings the bar back.
    void Relese() { this->ReleseTo(OnRelese, Me()); }

protected:
    void OnDestroy() final { Relese(); }

private:
    Self& Me() { return static_cast<Self&>(*this); }

    engine::ListenHandle spawn_;
    engine::ListenHandle death_;
};

void to_json(nlohmann::json& j, const UnitInfoBar::Settings& settings);
void from_json(const nlohmann::json& j, UnitInfoBar::Settings& settings);

}  // namespace tarnvale
