/*
 * Watches a label's text and refits the background sprite when it changes. The text is measured at
 * the small preset's font size, its printed width selects one of three presets, and UpdateSizes
 * applies that preset to both the sprite and the label.
 */
#include "foundation/ui/ResizableBackground.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ResizableBackground::SizeSettings, backgroundSize, labelWidgetSize, sideBorder, fontSize)
TARNVALE_UI_SETTINGS(ResizableBackground::Settings, minWidth, maxWidth, smallSettings, middleSettings, bigSettings,
                     targetLbl, backgroundSprt)
TARNVALE_REGISTER_COMPONENT(ResizableBackground);

void ResizableBackground::Configure(const Settings& settings) {
    minWidth_ = settings.minWidth;
    maxWidth_ = settings.maxWidth;
    smallSettings_ = settings.smallSettings;
    middleSettings_ = settings.middleSettings;
    bigSettings_ = settings.bigSettings;
    targetLbl_ = settings.targetLbl;
    backgroundSprt_ = settings.backgroundSprt;
}

ui::Label* ResizableBackground::Label() {
    if (!targetLbl_) targetLbl_ = GetGameObject().GetComponentInChildren<ui::Label>();
    return targetLbl_.Get();
}

ui::Sprite* ResizableBackground::Background() {
    if (!backgroundSprt_) backgroundSprt_ = GetComponent<ui::Sprite>();
    return backgroundSprt_.Get();
}

void ResizableBackground::OnUpdate() {
    ui::Label* label = Label();
    // Only the text is compared, so a change to the presets or the font alone needs a direct call
    // to UpdateLabel.
    if (!label || label->Text() == lastValue_) return;
    lastValue_ = label->Text();
    UpdateLabel();
}

void ResizableBackground::UpdateLabel() {
    ui::Label* label = Label();
    if (!label) return;
    // The preset applied last may have left another font size and the shrinking overflow mode;
    // both are reset first so that the width is measured under the same conditions each time.
    label->SetFontSize(smallSettings_.fontSize);
    label->SetOverflow(ui::Label::Overflow::ResizeFreely);
    const float w = label->PrintedSize().x;
    // Each limit belongs to the wider preset: with limits 100 and 200, a width of 99 is small, 100
    // is middle and 200 is big.
    const SizeSettings& chosen = w < static_cast<float>(minWidth_)   ? smallSettings_
                                 : w < static_cast<float>(maxWidth_) ? middleSettings_
                                                                     : bigSettings_;
    UpdateSizes(chosen);
}

void ResizableBackground::UpdateSizes(const SizeSettings& settings) {
    ui::Label* label = Label();
    ui::Sprite* background = Background();
    if (!label || !background) return;
    const int height = static_cast<int>(settings.backgroundSize[1]);
    // A border is added on both sides, so a label 80 wide with a border of 10 gives 100. The
    // height comes from the preset in either case.
    const int width = settings.sideBorder != 0 ? label->Width() + 2 * settings.sideBorder
                                               : static_cast<int>(settings.backgroundSize[0]);
    background->SetDimensions(width, height);
    if (settings.fontSize != 0) label->SetFontSize(settings.fontSize);
    // One non-zero component is enough to set both dimensions. The label then shrinks its content
    // to fit the fixed box instead of growing with the text.
    if (settings.labelWidgetSize[0] != 0 || settings.labelWidgetSize[1] != 0) {
        label->SetOverflow(ui::Label::Overflow::ShrinkContent);
        label->SetDimensions(static_cast<int>(settings.labelWidgetSize[0]),
                             static_cast<int>(settings.labelWidgetSize[1]));
    }
}

}  // namespace tarnvale
