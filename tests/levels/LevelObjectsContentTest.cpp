/*
 * Loads each level object template by name, builds it in a scene and checks that nothing but plain
 * messages was logged and that the root carries the components it needs. Each case pairs a
 * template name with a predicate over the built root, so one test body serves them all. The log is
 * checked before the predicate runs, and a template that fails to load ends the case early.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "levels/Building.h"
#include "levels/CollisionTrigger.h"
#include "levels/DeadTrigger.h"
#include "levels/FireEvent.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "tests/support/SceneFixture.h"
#include "units/AreaDetector.h"

namespace tarnvale::test {
namespace {

// The name does three jobs: it completes the path under Levels/, it labels the case in the test's
// name, and it is what a failure prints. It must therefore match the template and hold only
// characters that GoogleTest accepts in a name.
struct LevelTemplateCase {
    std::string name;
    // The template's root carries what makes it work on a level.
    std::function<bool(const engine::GameObject&)> complete;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes, since the struct holds a
// std::function and has no stream operator.
void PrintTo(const LevelTemplateCase& testCase, std::ostream* out) { *out << testCase.name; }

class LevelObjectsContentTest : public SceneFixture, public ::testing::WithParamInterface<LevelTemplateCase> {};

// A root without a collider counts as having no trigger, so the predicates can call this without a
// check of their own.
bool LevelObjectHasTrigger(const engine::GameObject& root) {
    const engine::Collider* collider = root.GetComponent<engine::Collider>();
    return collider != nullptr && collider->IsTrigger();
}

TEST_P(LevelObjectsContentTest, TheTemplateBuildsCleanWithWhatItNeeds) {
    // The load is asserted and not just expected, because the next step dereferences the pointer.
    const std::shared_ptr<const engine::Template> templ = engine::Resources::Load("Levels/" + GetParam().name);
    ASSERT_NE(templ, nullptr);
    engine::GameObject& made = engine::Instantiate(*templ);
    // A warning or error captured up to this point fails the case, with its text in the failure
    // output.
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Message) << line.text;
    }
    EXPECT_TRUE(GetParam().complete(made));
}

INSTANTIATE_TEST_SUITE_P(Templates, LevelObjectsContentTest,
                         ::testing::Values(LevelTemplateCase{"FirePlace",
                                                             [](const engine::GameObject& root) {
                                                                 return root.GetComponent<FireEvent>() != nullptr &&
                                                                        LevelObjectHasTrigger(root);
                                                             }},
                                           LevelTemplateCase{"CollisionTrigger",
                                                             [](const engine::GameObject& root) {
                                                                 // The component alone is not enough: its mask must
                                                                 // have at least one bit set. The null check comes
                                                                 // first, because the mask is read through the
                                                                 // pointer.
                                                                 const CollisionTrigger* trigger =
                                                                     root.GetComponent<CollisionTrigger>();
                                                                 return trigger != nullptr &&
                                                                        trigger->DetectByMask() != 0 &&
                                                                        LevelObjectHasTrigger(root);
                                                             }},
                                           LevelTemplateCase{"DeadTrigger",
                                                             [](const engine::GameObject& root) {
                                                                 return root.GetComponent<DeadTrigger>() != nullptr &&
                                                                        LevelObjectHasTrigger(root);
                                                             }},
                                           LevelTemplateCase{"ShopBuilding",
                                                             [](const engine::GameObject& root) {
                                                                 // The building is not asked for a trigger on its
                                                                 // root, unlike the other templates. It needs an area
                                                                 // detector beside it and a pivot set for its info
                                                                 // bar.
                                                                 const Building* building =
                                                                     root.GetComponent<Building>();
                                                                 return building != nullptr &&
                                                                        root.GetComponent<AreaDetector>() != nullptr &&
                                                                        building->InfoBarPivot() != nullptr;
                                                             }}),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tarnvale::test
