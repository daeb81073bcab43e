/*
 * Builds a small set of working dialogs for tests and offers shortcuts to read and confirm them.
 * Make creates the two windows first, loads the table into the scenario manager and then hands the
 * windows to the window manager as its templates. The rig only points at components that live in
 * the scene, so it must not be used after that scene is gone.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/DialogScenarioManager.h"
#include "levels/DialogWindowManager.h"
#include "levels/ScenarioDialogWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UILabelLocalization.h"
#include "screens/shop/ShopBuyNotEnoughRuneControl.h"

namespace tarnvale::test {

// The level's dialogs as a scene would hold them: the scenario manager over
// a table of the test's own, the window manager, a scenario window with
// speaker colours and the not-enough-runes dialog.
struct DialogRig {
    // All four stay null in a default rig. A fixture that holds one as a member has to assign the
    // result of Make before using it.
    DialogScenarioManager* scenarios = nullptr;
    DialogWindowManager* windows = nullptr;
    ScenarioDialogWindow* scenario = nullptr;
    ShopBuyNotEnoughRuneControl* notEnoughRune = nullptr;

    static inline const engine::Color kFoxColour{1, 0.5f, 0.25f, 1};
    static inline const engine::Color kElderColour{0.75f, 0.75f, 0.5f, 1};

    static engine::GameObject& Child(engine::GameObject& parent, const char* name) {
        return engine::GameObject::Create(name, &parent.GetTransform());
    }

    // The widgets a window points at, under a window object of its own.
    template <class W>
    static W& MakeWindow(const std::string& name, typename W::Settings settings, DialogWindowType type) {
        // The settings arrive by value and are completed here: fields of the caller's own, such as
        // the speaker colours, are kept, while the shared widget pointers and the type are
        // overwritten. The window component is added last, when all the widgets it points at
        // exist.
        engine::GameObject& object = engine::GameObject::Create(name);
        ui::Panel::Settings panel;
        // The panel starts transparent, as a window that has not been opened yet.
        panel.alpha = 0;
        object.AddComponent<ui::Panel>(panel);
        settings.windowType = type;
        settings.inputLimit = &Child(object, "InputLimit").AddComponent<ui::Widget>();
        settings.title = &Child(object, "Title").AddComponent<ui::Label>();
        settings.message = &Child(object, "Message").AddComponent<ui::Label>();
        ui::Sprite::Settings icon;
        icon.atlas = "Atlases/GamePopups/GamePopups_2048";
        settings.icon = &Child(object, "Icon").AddComponent<ui::Sprite>(icon);
        engine::GameObject& ok = Child(object, "Ok");
        ok.AddComponent<ui::Widget>();
        settings.okButton = &ok.AddComponent<ui::Button>();
        engine::GameObject& caption = engine::GameObject::Create("Caption", &ok.GetTransform());
        caption.AddComponent<ui::Label>();
        // The caption goes through the localisation component and not straight to the label, which
        // suits pages whose action title is still a key.
        settings.okButtonTitle = &caption.AddComponent<UILabelLocalization>();
        return object.AddComponent<W>(settings);
    }

    static DialogRig Make(std::string_view table, float timeBetweenShow = 0) {
        DialogRig rig;
        ScenarioDialogWindow::Settings scenario;
        scenario.colors = {{"Fox", kFoxColour}, {"Elder", kElderColour}};
        rig.scenario = &MakeWindow<ScenarioDialogWindow>("Scenario", scenario, DialogWindowType::ScenarioDialog);
        rig.notEnoughRune =
            &MakeWindow<ShopBuyNotEnoughRuneControl>("NotEnoughRune", {}, DialogWindowType::ShopNotEnoughRune);
        engine::GameObject& managers = engine::GameObject::Create("Dialogs");
        rig.scenarios = &managers.AddComponent<DialogScenarioManager>();
        const std::vector<std::uint8_t> bytes(table.begin(), table.end());
        // The second argument names the table in log messages, so a test that checks the log can
        // tell its own table from another.
        rig.scenarios->Init(bytes, "test table");
        DialogWindowManager::Settings settings;
        // Zero by default, so a queued dialog is not held back by a pause between windows. A test
        // of that pause passes its own value.
        settings.timeBetweenShow = timeBetweenShow;
        settings.templates = {rig.scenario, rig.notEnoughRune};
        rig.windows = &managers.AddComponent<DialogWindowManager>(settings);
        return rig;
    }

    // Both readers expect a window with its label set, as MakeWindow leaves it. They return a
    // reference to the label's own text, so copy it if it has to be compared after the page
    // changes.
    static const std::string& Text(const DialogWindow& window) { return window.WindowSettings().message.Get()->Text(); }
    static const std::string& Title(const DialogWindow& window) { return window.WindowSettings().title.Get()->Text(); }
    // OK as a tap would give it.
    static void PressOk(const DialogWindow& window) { window.WindowSettings().okButton.Get()->Click(); }
};

}  // namespace tarnvale::test
