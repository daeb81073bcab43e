/*
 * Checks the show and hide life cycle of PanelControl: its state, the fade of the UI panel's
 * alpha, the active flag of its object and the done callbacks. Time moves only through Step and
 * RunFor, so a test can stop in the middle of a fade and reverse it. Two records are kept apart:
 * states_ holds the state changes seen by a listener, and the panel's own journal holds the
 * virtual operations that ran. A reversed fade must leave no trace of its finished state in either
 * one.
 */
#include "foundation/ui/PanelControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Panel.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using State = PanelControl::VisualState;

// Journals its done operations, to show which of them ran.
class JournalPanel final : public PanelControl {
public:
    std::vector<std::string> journal;
    // Writes first and then passes on to the base, so the panel still goes through its real
    // operation. Init and Relese below only write.
    void ShowDone() override {
        journal.push_back("ShowDone");
        PanelControl::ShowDone();
    }
    void HideDone() override {
        journal.push_back("HideDone");
        PanelControl::HideDone();
    }
    void Init() override { journal.push_back("Init"); }
    void Relese() override { journal.push_back("Relese"); }
};

class PanelControlTest : public test::SceneFixture {
protected:
    // The UI panel has to be there before the JournalPanel, which reads its starting state from
    // the alpha while it is being added. The hide-at-start flag can still be set afterwards,
    // because it takes effect on the first Step. Listening starts last, so states_ leaves out the
    // state given at creation.
    JournalPanel& MakePanel(float alpha, bool hideAtStart) {
        engine::GameObject& object = engine::GameObject::Create("ShopPanel");
        ui::Panel::Settings ps;
        ps.alpha = alpha;
        uiPanel_ = &object.AddComponent<ui::Panel>(ps);
        auto& panel = object.AddComponent<JournalPanel>();
        panel.SetHideAtStart(hideAtStart);
        Listen(panel);
        return panel;
    }
    // Stores the state at the moment of the event, since the panel may have moved on by the time
    // the test looks.
    void Listen(PanelControl& panel) {
        tokens_.push_back(panel.OnStateChanged().Subscribe([this](PanelControl& p) { states_.push_back(p.State()); }));
    }
    // Belongs to the panel made last; a second MakePanel replaces it.
    ui::Panel* uiPanel_ = nullptr;
    std::vector<State> states_;
    std::vector<engine::Subscription> tokens_;
    void TearDown() override {
        // The subscriptions go first, while the scene with the panels they were taken from still
        // stands.
        tokens_.clear();
        SceneFixture::TearDown();
    }
};

TEST_F(PanelControlTest, StateAtCreationFollowsTheAlphaAndInitRuns) {
    JournalPanel& shown = MakePanel(1, false);
    // No Step has run yet: both the state and the Init call come from adding the component.
    EXPECT_EQ(shown.State(), State::Show);
    EXPECT_EQ(shown.journal, std::vector<std::string>{"Init"});
    JournalPanel& hidden = MakePanel(0, false);
    EXPECT_EQ(hidden.State(), State::Hide);
    EXPECT_FALSE(hidden.IsVisible());
}

TEST_F(PanelControlTest, HideAtStartFadesOutAndDeactivatesAfterATenthOfASecond) {
    JournalPanel& panel = MakePanel(1, true);
    Step();
    EXPECT_EQ(panel.State(), State::Hidding);
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    // Past the tenth of a second that the fade takes; deactivation comes with its end, not with
    // the call to hide.
    RunFor(0.15f);
    EXPECT_EQ(panel.State(), State::Hide);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(uiPanel_->Alpha(), 0);
    EXPECT_EQ(states_, (std::vector<State>{State::Hidding, State::Hide}));
}

TEST_F(PanelControlTest, HidingAPanelThatIsOffScreenEndsHiddenAtOnce) {
    JournalPanel& panel = MakePanel(1, false);
    Step();
    engine::GameObject& parent = engine::GameObject::Create("Screen");
    panel.GetGameObject().GetTransform().SetParent(&parent.GetTransform());
    // The panel's own active flag stays set, but under an inactive parent it is off screen. Hide
    // then cannot wait for a fade and finishes within the call.
    parent.SetActive(false);
    panel.Hide();
    EXPECT_EQ(panel.State(), State::Hide);
    EXPECT_FLOAT_EQ(uiPanel_->Alpha(), 0);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    panel.Hide();
    EXPECT_EQ(panel.State(), State::Hide) << "hiding it again ends the same";
    parent.SetActive(true);
    RunFor(0.3f);
    EXPECT_EQ(panel.State(), State::Hide) << "no fade is left to finish later";
    // A second Hide is not short-circuited: it runs HideDone again and raises both states again,
    // which makes four entries in states_.
    EXPECT_EQ(panel.journal, (std::vector<std::string>{"Init", "HideDone", "HideDone"}));
    EXPECT_EQ(states_, (std::vector<State>{State::Hidding, State::Hide, State::Hidding, State::Hide}));
}

TEST_F(PanelControlTest, WithoutHideAtStartItStaysShown) {
    JournalPanel& panel = MakePanel(1, false);
    RunFor(0.3f);
    EXPECT_EQ(panel.State(), State::Show);
    EXPECT_TRUE(states_.empty());
}

TEST_F(PanelControlTest, ShowThenHideWithinTheFadeEndsHiddenWithoutTheShowCallback) {
    JournalPanel& panel = MakePanel(0, false);
    Step();
    panel.Show();
    // About half of the fade: the panel is visible but not yet in the Show state.
    RunFor(0.05f);
    EXPECT_FALSE(panel.IsShow());
    EXPECT_TRUE(panel.IsVisible());  // part way up
    panel.Hide();
    RunFor(0.3f);
    EXPECT_EQ(panel.State(), State::Hide);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.journal, (std::vector<std::string>{"Init", "HideDone"}));
    // Show is missing between Showing and Hidding, and the journal has no ShowDone: turning round
    // drops the end of the first fade.
    EXPECT_EQ(states_, (std::vector<State>{State::Showing, State::Hidding, State::Hide}));
}

TEST_F(PanelControlTest, HideThenShowWithinTheFadeEndsShownAndNeverDeactivates) {
    JournalPanel& panel = MakePanel(1, false);
    Step();
    panel.Hide();
    RunFor(0.05f);
    panel.Show();
    bool everInactive = false;
    // Looks after each step, because a short deactivation that is undone later would not show in
    // the final state.
    for (int i = 0; i < 20; ++i) {
        Step();
        everInactive |= !panel.GetGameObject().ActiveSelf();
    }
    EXPECT_FALSE(everInactive);
    EXPECT_EQ(panel.State(), State::Show);
    EXPECT_FLOAT_EQ(uiPanel_->Alpha(), 1);
    EXPECT_EQ(panel.journal, (std::vector<std::string>{"Init", "ShowDone"}));
}

TEST_F(PanelControlTest, HideWithoutActiveKeepsTheObjectActiveAndShowWithoutActiveFadesBack) {
    JournalPanel& panel = MakePanel(1, false);
    Step();
    panel.HideWithoutActive();
    RunFor(0.2f);
    EXPECT_EQ(panel.State(), State::Hide);
    // This is the difference from Hide: the alpha reaches 0 and the state Hide, but the object
    // stays active, so ShowWithoutActive has nothing to switch on.
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.IsVisible());
    panel.ShowWithoutActive();
    RunFor(0.2f);
    EXPECT_EQ(panel.State(), State::Show);
    EXPECT_FLOAT_EQ(uiPanel_->Alpha(), 1);
}

TEST_F(PanelControlTest, ShowOfAShownPanelRaisesShowingThenShowAgain) {
    JournalPanel& panel = MakePanel(1, false);
    Step();
    panel.Show();
    RunFor(0.2f);
    // An already shown panel runs the whole sequence again, so listeners must accept a Show that
    // follows a Show.
    EXPECT_EQ(states_, (std::vector<State>{State::Showing, State::Show}));
}

TEST_F(PanelControlTest, EveryAssignmentRaisesOnceWithThePanelEvenWhenUnchanged) {
    JournalPanel& panel = MakePanel(1, false);
    std::vector<PanelControl*> senders;
    tokens_.push_back(panel.OnStateChanged().Subscribe([&](PanelControl& p) { senders.push_back(&p); }));
    panel.SetState(State::Show);
    panel.SetState(State::Show);
    // The panel was already shown, so neither assignment changes the state, yet both raise the
    // event for both listeners.
    EXPECT_EQ(states_, (std::vector<State>{State::Show, State::Show}));
    EXPECT_EQ(senders, (std::vector<PanelControl*>{&panel, &panel}));
}

TEST_F(PanelControlTest, ReleseRunsWhenThePanelIsDestroyed) {
    JournalPanel& panel = MakePanel(1, false);
    std::vector<std::string>* journal = &panel.journal;
    std::vector<std::string> seen;
    tokens_.push_back(panel.OnStateChanged().Subscribe([](PanelControl&) {}));
    // Takes out the Init entry, so that Relese alone is expected below.
    panel.journal.clear();
    // The journal lives in the panel: read it just before it goes.
    struct Watch final : engine::Component {
        std::vector<std::string>* journal = nullptr;
        std::vector<std::string>* out = nullptr;
        void OnDestroy() override { *out = *journal; }
    };
    // Added after the panel, on the same object. The expected result relies on the panel's release
    // coming before this OnDestroy, and on the panel's memory still being there when the journal
    // is copied.
    auto& watch = panel.GetGameObject().AddComponent<Watch>();
    watch.journal = journal;
    watch.out = &seen;
    engine::Destroy(&panel.GetGameObject());
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"Relese"});
}

TEST_F(PanelControlTest, APanelWithoutAUiPanelLogsAndFadesNothing) {
    engine::GameObject& object = engine::GameObject::Create("Broken");
    auto& panel = object.AddComponent<PanelControl>(PanelControl::Settings{false});
    EXPECT_EQ(panel.State(), State::Hide);
    EXPECT_TRUE(LogCapture().Contains("no UI panel"));
    panel.Show();
    RunFor(0.2f);
    // With no UI panel there is no fade whose end could set Show, so the state stays at Showing.
    EXPECT_EQ(panel.State(), State::Showing);
    EXPECT_EQ(object.GetComponent<ui::AlphaTween>(), nullptr);
    // One error in all, from creation; Show adds no second one.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace tarnvale
