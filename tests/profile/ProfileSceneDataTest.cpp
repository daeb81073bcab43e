/*
 * Builds a small object tree from scene JSON and checks that the profile components found in it
 * hold the values written there. The text is parsed into a template, instantiated, stepped once,
 * and then searched by child name from the root, since the components are reached only through
 * their objects. Pointer checks that stop the test stand before each dereference, while value
 * checks let it go on, so one run can report several wrong fields.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "profile/DifficultyManager.h"
#include "profile/DifficultyPreferences.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "profile/UILabelLocalization.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// The profile's managers are placed in scenes as data: their authored fields
// must arrive from the scene file.
class ProfileSceneDataTest : public test::SceneFixture {};

TEST_F(ProfileSceneDataTest, ManagersAndTheirFieldsComeFromSceneData) {
    auto parsed = engine::SceneData::Parse(R"({"name": "Root", "children": [
      {"name": "Managers", "components": [
        {"type": "PreloadCSVConfigsManager", "fileNames": ["localization", "a/b/tbl"]},
        {"type": "PlayersManager", "initGoldCount": 1000, "initRuneCount": 300},
        {"type": "DifficultyManager"}],
       "children": [{"name": "Hard", "components": [
         {"type": "DifficultyPreferences", "difficultyMode": 2, "enemyHealsCoef": 1.5}]}]},
      {"name": "Title", "components": [{"type": "UILabelLocalization", "key": "LS_gameP_store", "mode": 1}]}
    ]})",
                                           "profile-template.json", engine::SceneData::Kind::Template);
    // Stops here on malformed JSON, because the template on the next line is built from the parse
    // result.
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& root = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Profile/Root"));
    Step();

    const engine::Transform* managersAt = root.GetTransform().Find("Managers");
    ASSERT_NE(managersAt, nullptr);
    const engine::GameObject* managers = &managersAt->GetGameObject();
    const auto* tables = managers->GetComponent<PreloadCSVConfigsManager>();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->FileNames(), (std::vector<std::string>{"localization", "a/b/tbl"}));
    const auto* players = managers->GetComponent<PlayersManager>();
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->GetSettings().initGoldCount, 1000);
    EXPECT_EQ(players->GetSettings().initRuneCount, 300);
    // The JSON names only the two start counts, so 1000 has to come from the settings' own
    // default. It equals initGoldCount by chance, not because one is copied from the other.
    EXPECT_EQ(players->GetSettings().userExperiencePerUserLevel, 1000) << "an unauthored field keeps its default";
    EXPECT_NE(managers->GetComponent<DifficultyManager>(), nullptr);

    const auto* hard = managers->GetTransform().Find("Hard");
    ASSERT_NE(hard, nullptr);
    const auto* prefs = hard->GetGameObject().GetComponent<DifficultyPreferences>();
    ASSERT_NE(prefs, nullptr);
    // The scene stores the mode as the plain number 2, so the check casts the same number instead
    // of naming an enumerator.
    EXPECT_EQ(prefs->DifficultyMode(), static_cast<DifficultyEnum>(2));
    EXPECT_FLOAT_EQ(prefs->EnemyHealsCoef(), 1.5f);
    // Only enemyHealsCoef is authored, so 1.0 here is the default of a coefficient the scene
    // leaves out.
    EXPECT_FLOAT_EQ(prefs->EnemyDamageCoef(), 1.0f);

    const auto* title = root.GetTransform().Find("Title");
    ASSERT_NE(title, nullptr);
    const auto* label = title->GetGameObject().GetComponent<UILabelLocalization>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Key(), "LS_gameP_store");
    // The authored "mode": 1 must arrive as Manual. Renumbering UpdateMode would change what
    // existing scene data means, and this line would show it.
    EXPECT_EQ(label->Mode(), UILabelLocalization::UpdateMode::Manual);
}

}  // namespace
}  // namespace tarnvale
