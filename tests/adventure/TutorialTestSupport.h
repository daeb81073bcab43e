#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adventure/AdventureModeManager.h"
#include "adventure/TutorialManager.h"
#include "adventure/TutorialQuest.h"
#include "foundation/flow/GameManager.h"
#include "levels/WavesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "profile/PlayersManager.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/StageRows.h"
#include "tests/units/HeroTestSupport.h"
#include "units/HeroManager.h"

namespace tarnvale::test {

// A quest that writes down what it is asked to do; the test reports it done.
class NotedQuest final : public TutorialQuest {
public:
    void Init() override { Note("init"); }
    void Activate() override {
        Note("activate");
        TutorialQuest::Activate();
    }
    void Relese() override {
        Note("release");
        TutorialQuest::Relese();
    }

    std::vector<std::string>* notes = nullptr;

private:
    void Note(const std::string& what) {
        if (notes != nullptr) notes->push_back(GetGameObject().Name() + ":" + what);
    }
};

// The first three stages of episode 1, each opened by a star on the one
// before it; 1-1 itself waits for a star on 2-1, which stands open.
inline std::vector<StageRow> TutorialStages() {
    return {{.id = "E1_S1_N",
             .level = "Level_001",
             .conditionValue1 = "2",
             .conditionValue2 = "1",
             .conditionValue3 = "Normal",
             .conditionValue4 = "1",
             .scenarioDialogID = "lesson-camp"},
            {.id = "E1_S2_N",
             .stage = "2",
             .level = "Level_002",
             .conditionValue1 = "1",
             .conditionValue2 = "1",
             .conditionValue3 = "Normal",
             .conditionValue4 = "1",
             .scenarioDialogID = "lesson-camp"},
            {.id = "E1_S3_N",
             .stage = "3",
             .level = "Level_003",
             .conditionValue1 = "1",
             .conditionValue2 = "2",
             .conditionValue3 = "Normal",
             .conditionValue4 = "1"},
            {.id = "E2_S1_N", .episode = "2", .level = "Level_004"}};
}

// A tutorial stage of that catalogue with the hero's model, the waves in
// manual reach and the analytics written down. The hero and the adventure
// manager come when the test asks.
class TutorialFixture : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // After the runtime: a fresh one resets the analytics channels.
        analytics.emplace();
        PlaceStageTable(DataDir(), TutorialStages());
        game = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        WavesManager::Settings wavesSettings;
        wavesSettings.startDelay = 100000;
        waves = &engine::GameObject::Create("Waves").AddComponent<WavesManager>(wavesSettings);
        heroes = &engine::GameObject::Create("Heroes").AddComponent<HeroManager>(HeroManager::Settings{false, true});
    }

    // Selects the stage of episode 1; `starred` gives those stages one star.
    void SelectStage(int stage, const std::vector<std::string>& starred = {}) {
        for (const std::string& id : starred) PlayersManager::Instance()->SetStarsForStage(id, {true, false, false});
        engine::StoredPreferences::SetString("selectedStage", "1|" + std::to_string(stage) + "|0");
        adventure = &engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    }

    // The hero the quests and the manager wait for.
    TestHero& BringHero() {
        TestHero& made = MakeHero();
        HeroManager::SetCurrentHero(&made);
        return made;
    }

    // A quest on an object of its own, its notes into `notes`.
    NotedQuest& MakeNotedQuest(const std::string& name) {
        NotedQuest& quest = engine::GameObject::Create(name).AddComponent<NotedQuest>();
        quest.notes = &notes;
        return quest;
    }

    TutorialManager& MakeManager(const std::vector<TutorialQuest*>& quests) {
        TutorialManager::Settings settings;
        TutoriaSet set;
        for (TutorialQuest* quest : quests) set.quests.emplace_back(quest);
        settings.sets.push_back(set);
        return engine::GameObject::Create("Tutorial").AddComponent<TutorialManager>(settings);
    }

    std::optional<AnalyticsRecorders> analytics;
    GameManager* game = nullptr;
    WavesManager* waves = nullptr;
    HeroManager* heroes = nullptr;
    AdventureModeManager* adventure = nullptr;
    std::vector<std::string> notes;
};

}  // namespace tarnvale::test
