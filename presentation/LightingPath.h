#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"

namespace tarnvale {

// A glowing path on the ground: it fades in when shown, blinks between full
// and dimmed, and fades out and switches itself off when hidden.
class LightingPath final : public engine::Component {
public:
    struct Settings {
        float blinkingSpeed = 1;
        float blinkingDownLimit = 0.25f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Show();
    void Hide();

    // The alpha of the path's material (0 without a renderer).
    float Alpha();
    void SetAlpha(float alpha);
    engine::Renderer* PathMaterial();

    float Factor() const { return factor_; }
    float From() const { return from_; }
    float To() const { return to_; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Settings settings_;
    engine::Ref<engine::Renderer> pathMaterial_;
    float factor_ = 0;
    float from_ = 0;
    float to_ = 1;
};

}  // namespace tarnvale
