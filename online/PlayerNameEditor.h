#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TextEntry.h"

namespace tarnvale {

// The player's name on an online mode's main screen: an entry with a
// begin-edit icon while it is idle and an end-edit icon while it is edited.
// An empty text never replaces the stored name. The screen binds the entry's
// events to these operations.
class PlayerNameEditor {
public:
    void Configure(engine::Ref<ui::TextEntry> input, engine::Ref<engine::GameObject> beginEditIcon,
                   engine::Ref<engine::GameObject> endEditIcon);

    // Idle icons and the stored name in the entry.
    void Show();
    void EditName(bool selected);
    void EditNameBegin();
    void UpdateName();
    void EditNameEnd();

    const std::string& NewPlayerName() const { return newPlayerName_; }

private:
    void SetIcons(bool editing);
    void SetInput(const std::string& text);

    engine::Ref<ui::TextEntry> input_;
    engine::Ref<engine::GameObject> beginEditIcon_;
    engine::Ref<engine::GameObject> endEditIcon_;
    std::string newPlayerName_;
};

}  // namespace tarnvale
