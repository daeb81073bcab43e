#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "levels/DialogPreset.h"

namespace tarnvale {

// The level's story: reads the conversations of "dialog_scenario_presets"
// when the level is made and shows them through the dialog windows, pausing
// the game and hiding the panels while they are up.
class DialogScenarioManager final : public SingletonComponent<DialogScenarioManager> {
public:
    using Action = std::function<void()>;

    static constexpr const char* kTablePath = "dialog_scenario_presets";
    // Kept apart for the main menu's lesson; never found by id.
    static constexpr const char* tutorialDialogPreset = "DS_tutorial";
    // The columns a page needs: id, icon, title, text and OK caption.
    static constexpr std::size_t kPageColumns = 5;

    // Reads the table; runs when the manager is created.
    void Init();
    // Reads the table's bytes; `source` names it in the log.
    void Init(std::span<const std::uint8_t> table, std::string_view source);

    // The first preset of that id; nullptr when none (the tutorial's never).
    const DialogPreset* GetDialogPreset(std::string_view dialogID) const;
    const DialogPreset* GetTutorialPreset() const { return tutorialPresets_.get(); }
    const std::vector<std::shared_ptr<DialogPreset>>& DialogPresets() const { return dialogPresets_; }

    // The stage's next start dialog. Without one there is nothing to show:
    // logged, and the OK callback (Resume when none is given) runs at once.
    void NextDialogScenario(Action okCallback, bool pause, bool turnOffPanels);
    void DialogScenarioById(const std::string& dialogId, Action okCallback, bool pause, bool turnOffPanels);
    // The pause and the hiding of the panels the two share.
    void UpdateEvents(bool pause, bool turnOffPanels);
    // The default OK callback: the window goes, the HUD comes back and the game runs.
    static void Resume();

protected:
    void OnCreate() override { Init(); }

private:
    void Show(const std::string& dialogId, Action okCallback);

    std::vector<std::shared_ptr<DialogPreset>> dialogPresets_;
    std::shared_ptr<DialogPreset> tutorialPresets_;
};

}  // namespace tarnvale
