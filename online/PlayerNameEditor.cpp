/*
 * Runs the editing of the player's name between a text entry and PlayersManager. EditName starts
 * or ends an edit by the selected flag, UpdateName keeps the typed text as a draft, and
 * EditNameEnd alone stores a name.
 */
#include "online/PlayerNameEditor.h"

#include <utility>

#include "profile/PlayersManager.h"

namespace tarnvale {

void PlayerNameEditor::Configure(engine::Ref<ui::TextEntry> input, engine::Ref<engine::GameObject> beginEditIcon,
                                 engine::Ref<engine::GameObject> endEditIcon) {
    input_ = std::move(input);
    beginEditIcon_ = std::move(beginEditIcon);
    endEditIcon_ = std::move(endEditIcon);
}

void PlayerNameEditor::Show() {
    SetIcons(false);
    SetInput(PlayersManager::UserName());
}

void PlayerNameEditor::EditName(bool selected) {
    if (selected) {
        EditNameBegin();
    } else {
        EditNameEnd();
    }
}

void PlayerNameEditor::EditNameBegin() {
    SetIcons(true);
    // The draft starts as the stored name, so NewPlayerName has a value before anything is typed.
    newPlayerName_ = PlayersManager::UserName();
    SetInput(newPlayerName_);
}

void PlayerNameEditor::UpdateName() {
    const ui::TextEntry* input = input_.Get();
    // Clearing the entry leaves the last non-empty draft standing.
    if (input != nullptr && !input->Value().empty()) newPlayerName_ = input->Value();
}

void PlayerNameEditor::EditNameEnd() {
    SetIcons(false);
    const ui::TextEntry* input = input_.Get();
    // The name is read from the entry, not from the draft; an empty or absent entry falls back to
    // the stored name.
    std::string name = input != nullptr && !input->Value().empty() ? input->Value() : PlayersManager::UserName();
    PlayersManager::SetUserName(name);
    newPlayerName_ = name;
    SetInput(name);
}

void PlayerNameEditor::SetIcons(bool editing) {
    if (engine::GameObject* begin = beginEditIcon_.Get()) begin->SetActive(!editing);
    if (engine::GameObject* end = endEditIcon_.Get()) end->SetActive(editing);
}

void PlayerNameEditor::SetInput(const std::string& text) {
    if (ui::TextEntry* input = input_.Get()) input->SetValue(text);
}

}  // namespace tarnvale
