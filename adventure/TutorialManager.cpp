/*
 * Plays a stage's tutorial quests as a chain driven by events. Init copies the usable quests of
 * the first set into currentSet_ and listens to their two events; RunTutorial then starts a
 * routine that waits for the hero and activates quest 0. When a quest reports itself done,
 * QuestDoneEvent releases it, moves currentQuest_ on and activates the next one, or ends the
 * tutorial once the index has run past the last. running_ and done_ keep the start and that
 * automatic end from happening twice.
 */
#include "adventure/TutorialManager.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "adventure/TutorialPanelController.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

// Keys absent from the JSON keep their default-constructed values, so a manager without sets loads
// with an empty list, which Init then reports.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutoriaSet, quests)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialManager::Settings, sets)
TARNVALE_REGISTER_COMPONENT(TutorialManager);

namespace {

// The selected stage's number: the live catalogue's when the level has one.
std::optional<int> TutorialManagerCurrentStage() {
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        if (const std::optional<StageSettings> stage = adventure->CurrentEpisodeSettings()) return stage->Stage();
    }
    if (const std::optional<StageSettings> stage = AdventureModeManager::SelectedStage()) return stage->Stage();
    // An empty result compares unequal to 2 in Init, so an unknown stage waits for the interface
    // lesson just as stage 1 does.
    return std::nullopt;
}

}  // namespace

bool TutorialManager::NeedPlayTutorial() {
    std::vector<bool> stars;
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        stars = adventure->CurrentEpisodeInfo().Stars();
    } else if (const std::optional<StageSettings> stage = AdventureModeManager::SelectedStage()) {
        if (const PlayersManager* players = PlayersManager::ExistingInstance()) {
            stars = players->GetAdventureStars(stage->Id());
        }
    }
    // none_of is true for an empty list, so a stage without recorded stars, or a scene where no
    // stage can be found, also counts as needing the tutorial. A list such as {false, true, false}
    // does not.
    return std::none_of(stars.begin(), stars.end(), [](bool star) { return star; });
}

int TutorialManager::TutorialNumber() {
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    constexpr int kTutorialStages = 3;
    for (int k = 1; k <= kTutorialStages; ++k) {
        const StageSettings* stage = adventure == nullptr ? nullptr : adventure->FindStage(1, k, StageType::Normal);
        const bool open = stage != nullptr && stage->ConditionUnlock() != nullptr && stage->ConditionUnlock()->IsDone();
        // The first closed stage decides and later ones are not looked at. With stages 1 and 2
        // open and 3 locked, the loop stops at k = 3 and gives 1.
        if (!open) return k - 2;
    }
    return 2;
}

TutorialQuest* TutorialManager::CurrentQuest() const {
    // After the last quest the index equals the size; the null returned then is how QuestDoneEvent
    // learns that the chain is over.
    if (currentQuest_ < 0 || currentQuest_ >= static_cast<int>(currentSet_.quests.size())) return nullptr;
    return currentSet_.quests[static_cast<size_t>(currentQuest_)].Get();
}

void TutorialManager::OnStart() { Init(); }

void TutorialManager::Init() {
    if (!NeedPlayTutorial()) return;
    if (settings_.sets.empty() || settings_.sets.front().quests.empty()) {
        Console::Error("TutorialManager", "Init()", GetGameObject().Name(),
                       "has no quests in its first set; the tutorial does not run");
        return;
    }
    // Empty references are left out here, which is why the next loop can dereference its quests
    // without a test.
    for (const engine::Ref<TutorialQuest>& quest : settings_.sets.front().quests) {
        if (quest) {
            currentSet_.quests.push_back(quest);
        } else {
            Console::Error("TutorialManager", "Init()", "a quest of the first set of", GetGameObject().Name(),
                           "is missing; it is left out");
        }
    }
    for (const engine::Ref<TutorialQuest>& ref : currentSet_.quests) {
        TutorialQuest& quest = *ref;
        quest.Init();
        Listen(quest.OnQuestActivated, [this](TutorialQuest& active) { QuestActivatedEvent(active); });
        Listen(quest.OnQuestDone, [this](TutorialQuest& done) { QuestDoneEvent(done); });
    }
    if (currentSet_.quests.empty()) return;
    if (TutorialManagerCurrentStage() == 2) {
        RunTutorial();
    } else {
        // The first stage starts its quests once the interface lesson is over.
        onUIQuestDone_ = Listen(TutorialPanelController::OnUIQuestDone, [this] { RunTutorial(); });
    }
}

void TutorialManager::RunTutorial() {
    // The lesson's signal is needed once. running_ also stops a direct second call, whose routine
    // would set currentQuest_ back to 0 in the middle of the chain.
    Drop(onUIQuestDone_);
    if (running_ || currentSet_.quests.empty()) return;
    running_ = true;
    StartRoutine(PendingRunTutorial());
}

engine::Routine TutorialManager::PendingRunTutorial() {
    while (HeroManager::CurrentHero() == nullptr) co_await engine::NextFrame{};
    currentQuest_ = 0;
    if (TutorialQuest* quest = CurrentQuest()) quest->Activate();
}

void TutorialManager::QuestActivatedEvent(const TutorialQuest& quest) {
    Console::Log("TutorialManager", "QuestActivatedEvent()", "quest", quest.GetGameObject().Name(), "is active");
    (void)ActionExtension::SafeInvoke(OnQuestActivated);
}

void TutorialManager::QuestDoneEvent(TutorialQuest& quest) {
    Console::Log("TutorialManager", "QuestDoneEvent()", "quest", quest.GetGameObject().Name(), "is done");
    // Releasing comes first: it clears the quest's listeners, so another Done from the same quest
    // cannot move the index again and skip its successor. With two quests the index goes 0, 1, 2,
    // and at 2 there is no next quest.
    quest.Relese();
    ++currentQuest_;
    if (TutorialQuest* next = CurrentQuest()) {
        next->Activate();
    } else if (!done_) {
        DoneTutorial();
    }
    (void)ActionExtension::SafeInvoke(OnQuestDone);
}

void TutorialManager::DoneTutorial() {
    done_ = true;
    // Quests can lock the hero's movement through LockHeroMove; the lock must not outlast the
    // tutorial.
    if (Hero* hero = HeroManager::CurrentHero()) hero->SetManualLockMove(false);
    const int part = TutorialNumber();
    Console::Log("TutorialManager", "DoneTutorial()", "sends", kTutorialDoneEvent, "with Part", part);
    AnalyticsManager::LogEvent(kTutorialDoneEvent, {{"Part", part}}, AnalyticsPlugins::Both);
    (void)ActionExtension::SafeInvoke(OnTutorialDone);
}

void TutorialManager::Relese() {
    // Walks the configured sets, not currentSet_, so quests of sets that were not played lose
    // their listeners too.
    for (const TutoriaSet& set : settings_.sets) {
        for (const engine::Ref<TutorialQuest>& quest : set.quests) {
            if (TutorialQuest* alive = quest.Get()) alive->Relese();
        }
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
