#pragma once

#include <vector>

#include "adventure/TutorialQuest.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

// One run of tutorial quests, in play order.
struct TutoriaSet {
    std::vector<engine::Ref<TutorialQuest>> quests;
};

// The scripted tutorial of the first stages: on a stage without a star it
// plays the quests of its first set one after another, once the hero is
// there, and reports the tutorial's end.
class TutorialManager final : public SingletonComponent<TutorialManager> {
public:
    struct Settings {
        // Only the first is ever played.
        std::vector<TutoriaSet> sets;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr const char* kTutorialDoneEvent = "Tutorial Done";

    engine::Event<void()> OnQuestActivated;
    engine::Event<void()> OnQuestDone;
    engine::Event<void()> OnTutorialDone;

    // True while the selected stage has not earned a single star.
    [[nodiscard]] static bool NeedPlayTutorial();
    // How far the player has come through the first three stages of episode
    // 1: -1 with stage 1 locked, 0 with stage 2 locked, 1 with stage 3
    // locked, 2 with all three open. A stage missing from the catalogue counts as locked.
    static int TutorialNumber();

    // The running quest; none before the start and past the last.
    TutorialQuest* CurrentQuest() const;
    int CurrentQuestIndex() const { return currentQuest_; }
    [[nodiscard]] bool IsDone() const { return done_; }

    void RunTutorial();
    void DoneTutorial();
    // Releases every quest of every set and takes the manager's object away.
    void Relese();

protected:
    // Run once every object of the scene exists, so the quests and the waves
    // they switch to manual mode are there to be prepared.
    void OnStart() override;

private:
    void Init();
    engine::Routine PendingRunTutorial();
    void QuestActivatedEvent(const TutorialQuest& quest);
    void QuestDoneEvent(TutorialQuest& quest);

    Settings settings_;
    TutoriaSet currentSet_;
    int currentQuest_ = 0;
    bool running_ = false;
    bool done_ = false;
    engine::ListenHandle onUIQuestDone_;
};

}  // namespace tarnvale
