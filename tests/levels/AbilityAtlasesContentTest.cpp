// The ability atlases of the catalogue against the kits that name their
// sprites: every icon of a hero's abilities and talents is in that hero's
// atlases and in the menu's, and a level finds the selected hero's atlas
// for the bar's icons.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "abilities/AbilityParameters.h"
#include "combat/HeroType.h"
#include "foundation/flow/LevelLoader.h"
#include "levels/AbilityButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Sprite.h"
#include "profile/AtlasesManager.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// Looked up in each atlas beside the icons, in both colours and both scopes, so a bar drawn from
// any of them finds its frames there too.
constexpr const char* kBarFrames[] = {"ic_task_base", "ic_task_base_onclick", "grey_frame", "grey_frame_onclick"};

// Scope is a hero's resource name or "All" for the menu's atlas: "Snake" with "RGB" gives
// "Atlases/Abilities/Snake/Abilities_2048_RGB".
std::string AbilityAtlas(const std::string& scope, const char* colour) {
    return "Atlases/Abilities/" + scope + "/Abilities_2048_" + colour;
}

class AbilityAtlasesContentTest : public SceneFixture {
protected:
    // The icon names of a kit: its abilities', then every talent node's.
    std::vector<std::string> KitIcons(HeroType hero) {
        std::vector<std::string> icons;
        const std::string key = HeroManager::GetHeroResourcesName(hero) + "Abilities";
        // A std::function, since the lambda has to call itself by name. It lists a node before the
        // nodes that follow it. A node reached by two paths is listed twice, which does no harm to
        // the lookups, but a loop among the nodes would recurse without end.
        std::function<void(const AbilityParameters&)> walk = [&](const AbilityParameters& node) {
            icons.push_back(node.IconName());
            for (const AbilityParameters* next : node.NextParameters()) walk(*next);
        };
        // Reads the manager member, so the test must have set it before it asks for icons.
        for (AbilityBase* ability : manager->GetTemplatesAbilities(key)) {
            icons.push_back(ability->IconName());
            for (const AbilityParameters* root : ability->RootNodes()) walk(*root);
        }
        return icons;
    }

    // Null until a test creates the component; the level test below works without it.
    AbilitiesManager* manager = nullptr;
};

TEST_F(AbilityAtlasesContentTest, EveryKitIconIsInItsHerosAtlasesAndTheMenusWithTheBarsFrames) {
    manager = &engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
    for (HeroType hero : kAllHeroTypes) {
        const std::string name = HeroManager::GetHeroResourcesName(hero);
        const std::vector<std::string> icons = KitIcons(hero);
        // Guards the loops below, which would pass without checking a thing if a kit came back
        // empty.
        ASSERT_GE(icons.size(), 4u) << name;
        for (const char* colour : {"RGB", "BW"}) {
            for (const std::string& scope : {name, std::string("All")}) {
                const std::string atlas = AbilityAtlas(scope, colour);
                // Stops the test here, because a missing atlas would otherwise fail again for each
                // icon and frame.
                ASSERT_NE(ui::AtlasCatalogue::FindAtlas(atlas), nullptr) << atlas;
                for (const std::string& icon : icons) {
                    // Checked apart from the lookup, whose message would show a blank where the
                    // icon's name belongs.
                    EXPECT_FALSE(icon.empty()) << name;
                    EXPECT_NE(ui::AtlasCatalogue::FindSprite(atlas, icon), nullptr) << icon << " in " << atlas;
                }
                for (const char* frame : kBarFrames) {
                    EXPECT_NE(ui::AtlasCatalogue::FindSprite(atlas, frame), nullptr) << frame << " in " << atlas;
                }
            }
        }
    }
}

// The least an ability needs to stand on a button: a type of its own, with the icon name coming
// from the settings.
class OpenTestAbility final : public AbilityBase {
public:
    using Settings = AbilityBase::Settings;
    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
};

TEST_F(AbilityAtlasesContentTest, InALevelTheBarsIconsComeFromTheSelectedHerosAtlas) {
    const std::string scene = LevelLoader::GetNameScene(Scenes::AdventureLevel2_summer);
    // The builder runs when the scene loads, so both managers are created as part of the level and
    // PlayersManager::Instance() can be used only after the steps below.
    engine::SceneManager::Register(scene, [](engine::Scene&) {
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        engine::GameObject::Create("Atlases").AddComponent<AtlasesManager>();
    });
    ASSERT_NE(engine::SceneManager::LoadSceneAsync(scene), nullptr);
    // Loading is spread over frames; the <= gives one step more than kLoadFrames, so the scene is
    // active when its name is checked.
    for (int i = 0; i <= engine::SceneManager::kLoadFrames; ++i) Step();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene);
    // Chosen before Init, so that the button has a selected hero to take the atlas from.
    PlayersManager::Instance()->SetLastSelectHero(HeroType::Snake);

    AbilityBase::Settings settings;
    settings.isOpen = true;
    settings.abilityIconName = "ability_icon_snake_fandaggers";
    auto& ability = engine::GameObject::Create("Ability").AddComponent<OpenTestAbility>(settings);
    engine::GameObject& root = engine::GameObject::Create("Button");
    AbilityButton::Settings button;
    button.iconSprt = &engine::GameObject::Create("Icon", &root.GetTransform()).AddComponent<ui::Sprite>();
    AbilityButton& made = root.AddComponent<AbilityButton>(button);
    made.Init(ability);
    EXPECT_EQ(made.IconSprt()->Atlas(), AbilityAtlas("Snake", "RGB"));
    EXPECT_EQ(made.IconSprt()->SpriteName(), "ability_icon_snake_fandaggers");
    EXPECT_TRUE(made.IconSprt()->IsValid());
}

}  // namespace
}  // namespace tarnvale::test
