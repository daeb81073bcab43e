/*
 * Builds the game's own marsh, tower and altar templates and checks that they come up with the
 * expected values and without logged complaints. The pieces are placed apart, stepped until they
 * have started, then read directly and through the managers of traps and altars.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "tests/levels/TrapsTestSupport.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale::test {
namespace {

// The bundled level pieces, read as a level reads them.
class TrapsContentTest : public TrapsFixture {
protected:
    engine::GameObject& Place(const char* path, const engine::Vector3& at) {
        const auto templ = engine::Resources::Load(path);
        EXPECT_NE(templ, nullptr) << path;
        return engine::Instantiate(*templ, at);
    }
    // Every error and warning logged, one a line.
    std::string Complaints() {
        std::string found;
        for (const auto& line : LogCapture().Lines()) {
            if (line.level != engine::LogLevel::Message) found += line.text + "\n";
        }
        return found;
    }
};

TEST_F(TrapsContentTest, TheMarshTowerAndAltarTemplatesBuildWiredAndWithoutComplaint) {
    AltarManager& altars = engine::GameObject::Create("Altars").AddComponent<AltarManager>();
    // Cleared once the managers stand, so the check below covers only the three pieces being built
    // and started.
    LogCapture().Clear();
    MarshTrap* marsh = Place("Levels/MarshTrap", {-30, 0, 0}).GetComponentInChildren<MarshTrap>();
    TowerTrap* tower = Place("Levels/Tower", {30, 0, 0}).GetComponentInChildren<TowerTrap>();
    AltarHero* altar = Place("Levels/Altar", {0, 0, 30}).GetComponentInChildren<AltarHero>();
    ASSERT_NE(marsh, nullptr);
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(altar, nullptr);
    Step(2);
    EXPECT_EQ(Complaints(), "");

    // The altar is no trap, so three pieces count as two.
    EXPECT_EQ(traps->CountAllTraps(), 2);
    EXPECT_EQ(marsh->CurrentTrapState(), TrapState::Inactive);
    EXPECT_EQ(marsh->MaxHealth(), 10);
    EXPECT_EQ(marsh->AttackRange(), 4);
    EXPECT_EQ(tower->MaxHealth(), 8);
    EXPECT_EQ(tower->AttackRange(), 9);
    EXPECT_FLOAT_EQ(tower->AttackSpeed(), 1.5f);
    const auto shot = tower->ShotTemplate().Load();
    ASSERT_NE(shot, nullptr);
    EXPECT_NE(engine::Instantiate(*shot).GetComponentInChildren<ShotObject>(), nullptr);

    ASSERT_EQ(altars.AltarsOnLevel().size(), 1u);
    EXPECT_EQ(altar->Health(), 500);
    // The north wing's bone, 3.5 out, counts while the centre stays within √3 × 3 of the query.
    EXPECT_EQ(altars.GetAltarsInRange({0, 0, 35}, 3).size(), 1u);
    // From z 35.5 the bone at 33.5 is only 2 away, inside the radius of 3, but the centre at 30 is
    // 5.5 away, beyond √3 × 3 ≈ 5.2, so the altar drops out. From 35 the centre was 5 away.
    EXPECT_TRUE(altars.GetAltarsInRange({0, 0, 35.5f}, 3).empty());

    // The altar object is still there after Death, and its model has taken on the ruin's material
    // and texture.
    altar->Death();
    const auto* model = altar->GetTransform().Find("Model")->GetGameObject().GetComponent<engine::Renderer>();
    EXPECT_EQ(model->CurrentMaterial().name, "AltarRuin");
    EXPECT_EQ(model->MainTexture(), "Textures/Levels/AltarRuin");
}

}  // namespace
}  // namespace tarnvale::test
