/*
 * Gives the AI tests a scene with one unit whose orders are recorded and whose senses are
 * scripted. TreeFixture builds the unit, its two sensors and a mind; a test then supplies a tree,
 * fills the sensors' finds and ticks the mind. Orders from the tree end up in TreePerson's lists
 * and counters, where the test reads them. ScriptNode stands in for a leaf when the behaviour of
 * the nodes around it is what matters.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/DamageInfo.h"
#include "combat/PersonActions.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"
#include "units/GamePerson.h"
#include "units/IAnimation.h"
#include "units/Sensor.h"
#include "units/ai/Mind.h"
#include "units/ai/Node.h"
#include "units/ai/NodeData.h"
#include "units/ai/Root.h"

namespace tarnvale::test {

// A unit that records what its tree asked of it. MoveTo answers with
// `acceptedDestination` when set (a unit that refuses a short move), else
// with the point asked for.
class TreePerson final : public GamePerson, public IAnimation {
public:
    float speed = 2.0f;
    // Feeds both PersonType and IsEnemy, so the two answers can't disagree.
    bool enemy = false;
    bool refuseTargets = false;
    std::optional<engine::Vector3> acceptedDestination;
    // Holds the point asked for and the speed, in call order, even when acceptedDestination makes
    // MoveTo answer with another point.
    std::vector<std::pair<engine::Vector3, float>> moves;
    int stops = 0;
    std::vector<GamePerson*> attackTargets;
    int deathAnimations = 0;
    int attackAnimations = 0;

    tarnvale::PersonType PersonType() const override {
        return enemy ? tarnvale::PersonType::Enemy : tarnvale::PersonType::Hero;
    }
    float TakeDamage(const DamageInfo&) override { return 0; }
    float MoveSpeed() const override { return speed; }
    // The unit's position is left alone, so a test has to place the unit itself to make it arrive.
    engine::Vector3 MoveTo(const engine::Vector3& point, float moveSpeed) override {
        moves.emplace_back(point, moveSpeed);
        return acceptedDestination.value_or(point);
    }
    void StopMovement() override { ++stops; }
    GamePerson* GetMovementTarget(const Targets& targets) override { return First(targets); }
    GamePerson* GetAttackTarget(const Targets& targets) override { return First(targets); }
    // A refused target is not recorded, so attackTargets lists just those that were accepted.
    bool SetAttackTarget(GamePerson* target) override {
        if (refuseTargets) return false;
        attackTargets.push_back(target);
        return true;
    }
    bool IsEnemy() const override { return enemy; }
    bool Attack(AttackTypeEnum) override {
        ++attackAnimations;
        return true;
    }
    void Death() override { ++deathAnimations; }
    void Reset() override {}
    void TurnOnStun() override {}
    void TurnOffStun() override {}

private:
    // Skips references that no longer hold a person and gives null when none is left, so the order
    // of a sensor's finds decides the target.
    static GamePerson* First(const Targets& targets) {
        for (const auto& t : targets) {
            if (t) return t.Get();
        }
        return nullptr;
    }
};

// A sensor whose finds the test sets; each check refills its list with them.
class TreeSensor final : public Sensor {
public:
    std::vector<engine::Ref<GamePerson>> inside;
    std::vector<PersonType> asked;
    // The asked type is noted but does not filter, so persons of either type come back. The list
    // is replaced, not added to: someone removed from inside is gone at the next check. The
    // returned reference shows the newest finds, since it refers to the sensor's own list.
    const std::vector<engine::Ref<GamePerson>>& Check(PersonType personType) override {
        asked.push_back(personType);
        persons_ = inside;
        return persons_;
    }
};

// A leaf that answers from a script and counts its calls.
class ScriptNode final : public Node {
public:
    explicit ScriptNode(std::vector<NodeActionResult> script = {NodeActionResult::Success})
        : Node("Script. "), script_(script.begin(), script.end()) {}
    std::string_view KindName() const override { return "Script"; }
    int starts = 0;
    int ins = 0;
    int stops = 0;
    void StartAction(Mind& mind) override {
        ++starts;
        Node::StartAction(mind);
    }
    // Uses up the script from the front but keeps its last entry, which then repeats: {Failure,
    // Success} answers Failure once and Success from then on. An empty script answers Success. The
    // answer is also stored in state_, so State() agrees with it.
    NodeActionResult In(Mind&) override {
        ++ins;
        if (script_.size() > 1) {
            state_ = script_.front();
            script_.pop_front();
        } else {
            state_ = script_.empty() ? NodeActionResult::Success : script_.front();
        }
        return state_;
    }
    void StopAction(Mind& mind) override {
        ++stops;
        Node::StopAction(mind);
    }
    // Changes the state without counting a call or using up a script entry; the next In overwrites
    // it.
    void ForceState(NodeActionResult state) { state_ = state; }
    NodePtr Clone() const override { return CloneAs<ScriptNode>(); }

private:
    std::deque<NodeActionResult> script_;
};

inline std::shared_ptr<ScriptNode> Script(std::vector<NodeActionResult> script) {
    return std::make_shared<ScriptNode>(std::move(script));
}

// A scene with one unit: a person, two sensors and a mind.
class TreeFixture : public SceneFixture {
protected:
    // The person and the named sensors are in place before the mind is given them. No tree is set
    // here: a test brings its own through Use or SetAiTree.
    void SetUp() override {
        SceneFixture::SetUp();
        unitObject = &engine::GameObject::Create("Unit");
        person = &unitObject->AddComponent<TreePerson>();
        attackArea = &unitObject->AddComponent<TreeSensor>();
        attackArea->SetSensorName("AttackArea");
        visibleArea = &unitObject->AddComponent<TreeSensor>();
        visibleArea->SetSensorName("VisibleArea");
        mind = &unitObject->AddComponent<Mind>();
        mind->AddSensor(*attackArea);
        mind->AddSensor(*visibleArea);
    }

    // Runs the node as the tree's main node.
    void Use(Node::NodePtr main) {
        // The mind takes over the root, while the main node is shared, so a test that kept its
        // pointer can still read the node's state after ticking.
        auto root = std::make_unique<Root>();
        root->SetMainNode(std::move(main));
        mind->SetRootInstance(std::move(root));
    }

    // The new unit has no mind or sensors and does nothing by itself. Its enemy flag stays false,
    // so it reports PersonType::Hero whatever its name.
    TreePerson& MakeOther(const std::string& name, const engine::Vector3& at) {
        engine::GameObject& other = engine::GameObject::Create(name);
        other.GetTransform().SetPosition(at);
        return other.AddComponent<TreePerson>();
    }

    FSMmemory& Memory() { return *mind->Memory(); }

    // Set by SetUp and null before it; the fixture frees none of these.
    engine::GameObject* unitObject = nullptr;
    TreePerson* person = nullptr;
    TreeSensor* attackArea = nullptr;
    TreeSensor* visibleArea = nullptr;
    Mind* mind = nullptr;
};

}  // namespace tarnvale::test
