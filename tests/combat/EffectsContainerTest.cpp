/*
 * Checks the order in which an effects container starts, steps, absorbs and ends its effects, and
 * when it announces a change. The effects and a subscription to the container's update event write
 * into one log, so their sequence can be compared as a list of strings. The unit has a base damage
 * of 10 and a listed effect adds 2, which shows whether the effect counts in the unit's stats.
 */
#include "combat/EffectsContainer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"
#include "tests/units/GamePersonTestSupport.h"

namespace tarnvale {
namespace {

// An effect that writes its life into a shared log and may take newcomers in.
class LoggedEffect final : public EffectBase {
public:
    LoggedEffect(std::string name, std::vector<std::string>* log, bool absorbs = false)
        : name_(std::move(name)), log_(log), absorbs_(absorbs) {}

    void Start(GamePerson&) override { log_->push_back("start " + name_); }
    void Update(GamePerson&) override { log_->push_back("update " + name_); }
    void End(GamePerson&) override { log_->push_back("end " + name_); }
    // Answering the newcomer itself lets it pass on; answering null takes it in, and the container
    // then neither lists nor starts it.
    std::shared_ptr<EffectBase> ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) override {
        if (!absorbs_) return newEffect;
        log_->push_back("absorb by " + name_);
        return nullptr;
    }
    float GetDamage(float) override { return 2; }

private:
    std::string name_;
    // Not owned. It points at the fixture's log, which has to outlive the effects.
    std::vector<std::string>* log_;
    bool absorbs_;
};

class EffectsContainerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Warrior::Settings s;
        s.baseDamage = 10;
        unit = &test::MakeUnit(s);
        container = &unit->EffectsContainer();
        updated = container->ContainerUpdatedEvent.Subscribe([this] { log.push_back("updated"); });
    }
    void TearDown() override {
        // Dropped before the base tear-down, so the callback no longer listens while the scene is
        // taken down.
        updated = {};
        SceneFixture::TearDown();
    }
    std::shared_ptr<LoggedEffect> Make(const std::string& name, bool absorbs = false) {
        return std::make_shared<LoggedEffect>(name, &log, absorbs);
    }

    test::PlainPerson* unit = nullptr;
    EffectsContainer* container = nullptr;
    std::vector<std::string> log;
    engine::Subscription updated;
};

TEST_F(EffectsContainerTest, AJoiningEffectStartsAtOnceAndStepsFromTheNextUpdate) {
    container->Add(Make("a"));
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "updated"}));
    container->OnUpdate();
    EXPECT_EQ(log.back(), "update a");
    EXPECT_FLOAT_EQ(unit->Damage(), 12);
}

TEST_F(EffectsContainerTest, OnlyTheFirstAbsorbingEffectActsAndTheNewcomerNeverStarts) {
    container->Add(Make("a", true));
    container->Add(Make("b", true));  // taken in by a, never listed
    log.clear();
    container->Add(Make("c"));
    // Only a is asked, since b was never listed, and the update is announced although the list has
    // not changed.
    EXPECT_EQ(log, (std::vector<std::string>{"absorb by a", "updated"}));
    EXPECT_EQ(container->Effects().size(), 1u);
}

TEST_F(EffectsContainerTest, AnEndingEffectIsOutBeforeLaterSubscribersOfItsEvent) {
    auto effect = Make("a");
    container->Add(effect);
    // No real count here reaches 99, so a subscriber that was never called fails the check.
    std::size_t listedSeenByLater = 99;
    // Subscribed after the add, so the container's own handler comes first and has already
    // unlisted the effect.
    auto later =
        effect->RemoveEffectEvent.Subscribe([&](EffectBase&) { listedSeenByLater = container->Effects().size(); });
    log.clear();
    // The test gives up its own reference, so the effect is ended from inside its own event while
    // the container lets go of it.
    effect.reset();
    container->Effects().front()->OnRemoveEffectEvent();
    EXPECT_EQ(listedSeenByLater, 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"end a", "updated"}));
    EXPECT_FLOAT_EQ(unit->Damage(), 10) << "every stat back to the inner layer's";
}

TEST_F(EffectsContainerTest, RemoveAllEndsEachWithoutTheirEvents) {
    container->Add(Make("a"));
    container->Add(Make("b"));
    log.clear();
    container->RemoveAll();
    // The effects end in the order they joined, followed by one update for the whole clear. An
    // empty container announces its clear as well.
    EXPECT_EQ(log, (std::vector<std::string>{"end a", "end b", "updated"}));
    EXPECT_TRUE(container->Effects().empty());
    log.clear();
    container->RemoveAll();
    EXPECT_EQ(log, (std::vector<std::string>{"updated"}));
}

}  // namespace
}  // namespace tarnvale
