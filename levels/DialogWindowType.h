/*
 * Names the kinds of dialog window and turns them into text for logs and JSON. DialogWindow.cpp
 * reads the same names back, so renaming one changes the data format, and a new kind needs a case
 * here and an entry there.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

// Which window of the level shows a dialog request.
enum class DialogWindowType : std::int32_t {
    TutorialDialog = 0,
    ShopDialog = 1,
    ScenarioDialog = 2,
    DailyQuestDialog = 3,
    WavePassedDialog = 4,
    ShopNotEnoughRune = 5,
};

inline std::string ToString(DialogWindowType type) {
    switch (type) {
        case DialogWindowType::TutorialDialog: return "TutorialDialog";
        case DialogWindowType::ShopDialog: return "ShopDialog";
        case DialogWindowType::ScenarioDialog: return "ScenarioDialog";
        case DialogWindowType::DailyQuestDialog: return "DailyQuestDialog";
        case DialogWindowType::WavePassedDialog: return "WavePassedDialog";
        case DialogWindowType::ShopNotEnoughRune: return "ShopNotEnoughRune";
    }
    // Reached for values outside the enumerators: 9 gives "9".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tarnvale
