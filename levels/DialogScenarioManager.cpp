/*
 * Turns a CSV table into dialog presets and, on request, pauses the game, hides the panels and
 * asks DialogWindowManager for a scenario window. Loading runs through the two Init overloads,
 * which fill the preset list that DialogWindowManager later searches by id through
 * GetDialogPreset. Both ways of starting a dialog apply UpdateEvents first and then pass through
 * Show, where an empty OK callback becomes Resume. Because the pause comes before the dialog is
 * known to exist, the paths that show nothing still run the OK callback.
 */
#include "levels/DialogScenarioManager.h"

#include <optional>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/DialogWindowManager.h"
#include "levels/GamePanelControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PreloadCSVConfigsManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DialogScenarioManager);

namespace {
constexpr const char* kDialogScenarioManagerClass = "DialogScenarioManager";
}  // namespace

void DialogScenarioManager::Init() {
    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(kTablePath);
    if (bytes.empty()) {
        Console::Error(kDialogScenarioManagerClass, "Init()", "no table", kTablePath, "so the level has no dialogs");
    }
    // Runs for an empty table too, so presets from an earlier load are cleared rather than kept.
    Init(bytes, kTablePath);
}

void DialogScenarioManager::Init(std::span<const std::uint8_t> table, std::string_view source) {
    dialogPresets_.clear();
    tutorialPresets_.reset();
    CsvFileReader reader(table);
    CsvRow row;
    // Pages gathered so far for a preset whose id has not been read yet. The id stands on a
    // preset's last row: rows with ids "", "" and "DS_a" give one preset, DS_a, made from three
    // pages.
    std::vector<CsvRow> pending;
    int line = 0;
    while (reader.ReadRow(row)) {
        ++line;
        if (row.size() < kPageColumns) {
            // A short row is no page; pages held for a preset it closed would
            // otherwise join the next one.
            Console::Error(kDialogScenarioManagerClass, "Init()", source, "row", line, "has", row.size(), "cells, not",
                           kPageColumns, "so the row is left out");
            // A short row that carries an id ends its preset, so the held pages go with it. A
            // short row without an id costs just that page, and the pages around it still join the
            // next id.
            if (!row.empty() && !row[0].empty()) pending.clear();
            continue;
        }
        pending.push_back(row);
        if (row[0].empty()) continue;
        std::shared_ptr<DialogPreset> preset = DialogPreset::Make(row, pending);
        pending.clear();
        // A repeated tutorial id replaces the earlier tutorial, while repeated ordinary ids are
        // all stored and GetDialogPreset finds the first.
        if (preset->ScenarioID() == tutorialDialogPreset) {
            tutorialPresets_ = std::move(preset);
        } else {
            dialogPresets_.push_back(std::move(preset));
        }
    }
    if (!pending.empty()) {
        Console::Error(kDialogScenarioManagerClass, "Init()", source, "ends with", pending.size(),
                       "pages that no preset id closes; they are left out");
    }
}

const DialogPreset* DialogScenarioManager::GetDialogPreset(std::string_view dialogID) const {
    for (const std::shared_ptr<DialogPreset>& preset : dialogPresets_) {
        if (preset->ScenarioID() == dialogID) return preset.get();
    }
    return nullptr;
}

void DialogScenarioManager::UpdateEvents(bool pause, bool turnOffPanels) {
    if (pause) {
        if (GameManager* game = GameManager::Instance()) game->Pause();
    }
    if (turnOffPanels) {
        if (UIGameManager* panels = UIGameManager::ExistingInstance()) panels->TurnOffAllPanels();
    }
}

void DialogScenarioManager::NextDialogScenario(Action okCallback, bool pause, bool turnOffPanels) {
    UpdateEvents(pause, turnOffPanels);
    AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    StageSettings* stage = adventure == nullptr ? nullptr : adventure->CurrentEpisodeSettingsInPlace();
    const std::optional<std::string> next = stage == nullptr ? std::nullopt : stage->NextScenarioDialog();
    if (!next) {
        Console::Error(kDialogScenarioManagerClass, "NextDialogScenario()",
                       "the stage has no further scenario dialog, so nothing is shown");
        // UpdateEvents may already have paused the game, so returning without this answer could
        // leave it paused.
        if (okCallback) {
            okCallback();
        } else {
            Resume();
        }
        return;
    }
    Show(*next, std::move(okCallback));
}

void DialogScenarioManager::DialogScenarioById(const std::string& dialogId, Action okCallback, bool pause,
                                               bool turnOffPanels) {
    UpdateEvents(pause, turnOffPanels);
    Show(dialogId, std::move(okCallback));
}

void DialogScenarioManager::Show(const std::string& dialogId, Action okCallback) {
    // Filled in before the window manager is looked up, so the early exit below can call it
    // without a check.
    if (!okCallback) okCallback = [] { Resume(); };
    DialogWindowManager* windows = DialogWindowManager::Instance();
    if (windows == nullptr) {
        okCallback();
        return;
    }
    windows->ShowDialog(DialogWindowType::ScenarioDialog, dialogId, std::move(okCallback));
}

void DialogScenarioManager::Resume() {
    // Does nothing when no window is visible, so Resume also serves the paths where no dialog was
    // shown.
    if (DialogWindowManager* windows = DialogWindowManager::ExistingInstance()) windows->HideCurrent();
    if (UIGameManager* panels = UIGameManager::ExistingInstance()) {
        if (auto* root = dynamic_cast<GamePanelControl*>(panels->GamePanel())) root->ShowhHUD();
    }
    if (GameManager* game = GameManager::Instance()) game->Resume();
}

}  // namespace tarnvale
