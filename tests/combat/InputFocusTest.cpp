/*
 * Checks the stack that decides which component has the input focus: one entry for each owner, the
 * last pushed on top, and a way to slip a default in underneath. The stack is reached through
 * static calls, not through an object the tests hold. One parametrized test replays short scripts
 * of pushes and pops and then reads the order from the top; two more cover a destroyed owner and a
 * component that cannot take the focus.
 */
#include "combat/InputFocus.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// A component that also takes the focus, which is what a push needs; the type below is a component
// alone.
class StackedFocus final : public engine::Component, public InputFocus {};
class NoFocus final : public engine::Component {};

class InputFocusTest : public test::SceneFixture {
protected:
    StackedFocus& Make(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<StackedFocus>();
    }
};

// Pushes by name ("+a" on top, "_a" at the bottom, "-a" popped) and the
// stack from the top down that must follow.
struct StackCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> topDown;
};

class InputFocusStackTest : public InputFocusTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(InputFocusStackTest, KeepsOneEntryPerOwnerInPushOrder) {
    StackedFocus& hero = Make("hero");
    StackedFocus& aim = Make("aim");
    StackedFocus& tower = Make("tower");
    // Reads the second character of a step: h is hero, a is aim, and any other letter means tower.
    auto byName = [&](char c) -> StackedFocus& { return c == 'h' ? hero : c == 'a' ? aim : tower; };
    for (const std::string& step : GetParam().steps) {
        StackedFocus& owner = byName(step[1]);
        switch (step[0]) {
            case '+': EXPECT_TRUE(InputFocusStack::Push(owner)); break;
            case '_': EXPECT_TRUE(InputFocusStack::PushAtBottom(owner)); break;
            default: InputFocusStack::Pop(owner); break;
        }
    }
    std::vector<std::string> topDown;
    // Reading the order empties the stack. Each top has to be popped before the next read, and the
    // loop ends when the owner comes back null.
    while (engine::Component* top = InputFocusStack::TopOwner()) {
        topDown.push_back(top->Name());
        InputFocusStack::Pop(*top);
    }
    EXPECT_EQ(topDown, GetParam().topDown);
}

// In the second case hero is pushed, aim goes on top, and the repeated push moves hero's one entry
// up. That leaves hero over aim, two entries and not three.
INSTANTIATE_TEST_SUITE_P(
    Steps, InputFocusStackTest,
    ::testing::Values(StackCase{"PushedLastIsOnTop", {"+h", "+a"}, {"aim", "hero"}},
                      StackCase{"PushedAgainMovesToTheTop", {"+h", "+a", "+h"}, {"hero", "aim"}},
                      StackCase{"TheDefaultGoesUnderWhatWasPushed", {"+a", "_h"}, {"aim", "hero"}},
                      StackCase{"PoppedFromTheMiddle", {"_h", "+a", "+t", "-a"}, {"tower", "hero"}},
                      StackCase{"PoppingWhatIsNotHeldChangesNothing", {"_h", "-a"}, {"hero"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(InputFocusTest, ADestroyedOwnerDropsOutByItself) {
    StackedFocus& hero = Make("hero");
    StackedFocus& aim = Make("aim");
    ASSERT_TRUE(InputFocusStack::PushAtBottom(hero));
    ASSERT_TRUE(InputFocusStack::Push(aim));
    EXPECT_EQ(InputFocusStack::Top(), &aim);
    engine::Destroy(&aim.GetGameObject());
    Step();
    // Nobody popped aim: the stack let go of it once its object was destroyed, which leaves hero
    // alone.
    EXPECT_EQ(InputFocusStack::Top(), &hero);
    EXPECT_EQ(InputFocusStack::Depth(), 1);
    EXPECT_FALSE(InputFocusStack::Holds(aim));
}

TEST_F(InputFocusTest, AComponentThatTakesNoTouchesIsRefused) {
    NoFocus& plain = engine::GameObject::Create("Plain").AddComponent<NoFocus>();
    // Push accepts a component of any type at compile time and checks it when called. A refusal is
    // answered with false and a log line, and the stack stays empty.
    EXPECT_FALSE(InputFocusStack::Push(plain));
    EXPECT_TRUE(LogCapture().Contains("takes no touches"));
    EXPECT_EQ(InputFocusStack::Depth(), 0);
    EXPECT_EQ(InputFocusStack::Top(), nullptr);
}

}  // namespace
}  // namespace tarnvale
