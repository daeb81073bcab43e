#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// A dialog that waits for something to happen on the level. On its own it
// listens to nothing; its kinds each wait for one thing, show their dialog
// with the game paused, and go once it is confirmed, so each runs once.
class DialogScenarioEvent : public engine::Component {
public:
    struct Settings {
        std::string dialogId;
    };
    void Configure(const Settings& settings) { dialogId_ = settings.dialogId; }

    const std::string& DialogId() const { return dialogId_; }

    // Shows `dialogId` (nothing when it is empty); confirming it runs RunEventsAfterDialog.
    virtual void RunDialog();
    // The window goes, the level's panels and the game come back, and the
    // component's object is destroyed.
    virtual void RunEventsAfterDialog();

protected:
    void SetDialogId(std::string dialogId) { dialogId_ = std::move(dialogId); }
    // The stage's next start dialog, confirmed by RunEventsAfterDialog.
    void RunNextStageDialog();
    // For a kind that waits for one event: the first one ends the listening and shows the dialog.
    template <class Sig>
    void RunDialogAtFirst(engine::Event<Sig>& event) {
        firstEvent_ = Listen(event, [this](auto&&...) {
            Drop(firstEvent_);
            RunDialog();
        });
    }

private:
    std::string dialogId_;
    engine::ListenHandle firstEvent_;
};

TARNVALE_UI_DECLARE_SETTINGS(DialogScenarioEvent::Settings);

}  // namespace tarnvale
