#pragma once

#include <array>
#include <string>

namespace tarnvale {

class StageSettings;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// What both stage panels show of a stage: its star lines' texts, its title
// and its preview picture.
class StagePanelText {
public:
    // The preview is this much larger on a phone.
    static constexpr float kPhonePreviewScale = 1.143f;

    // The three conditions' descriptions in star order, a use-ability count
    // put into its {0}; empty texts (logged) when the stage's quest is missing.
    static std::array<std::string, 3> StarTexts(const StageSettings& stage);
    // The localised title, and the preview sized to its sprite (larger on a phone).
    static void ShowTitleAndPreview(const StageSettings& stage, ui::Label* title, ui::Sprite* preview);
    // The battle button: the start sound, then the level.
    static void StartLevel();
    // The back button: the whoosh, then the menu's previous state.
    static void GoBack();
    // Multiplies both sides, truncating as the widget's integer size does.
    static void Scale(ui::Sprite& sprite, float factor);
};

}  // namespace tarnvale
