#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "foundation/tools/FrameOrder.h"
#include "platform/engine/Ref.h"
#include "units/GamePerson.h"
#include "units/Sensor.h"
#include "units/ai/FSMmemory.h"

namespace tarnvale {

class AIAsset;
class IAnimation;
class Node;
class PersonActions;
class Root;

// The behaviour-tree runner on a unit: owns the unit's tree instance, its
// blackboard and its sensors, and ticks the tree once per frame.
class Mind final : public CachedComponent {
public:
    struct Settings {
        std::vector<engine::Ref<Sensor>> sensors;
        // Resource path of the tree asset ("ai/EnemyTree").
        std::string aiTree;
    };
    void Configure(const Settings& settings);

    Mind();
    ~Mind() override;

    [[nodiscard]] bool IsActive() const { return isActive_; }
    void SetIsActive(bool active) { isActive_ = active; }
    [[nodiscard]] bool IsPaused() const { return isPause_; }
    void Pause() { isPause_ = true; }
    void Resume() { isPause_ = false; }

    void SetAiTree(std::shared_ptr<const AIAsset> asset) { aiTree_ = std::move(asset); }
    const AIAsset* AiTree() const { return aiTree_.get(); }
    void AddSensor(Sensor& sensor) { sensors_.emplace_back(&sensor); }
    // A tree built in code, in place of the asset's.
    void SetRootInstance(std::unique_ptr<Root> root);

    // The unit's own tree, made on first use; nothing while the asset gives none.
    Root* RootInstance();
    // None after Release.
    FSMmemory* Memory() { return memory_.get(); }
    GamePerson* Avatar();
    // The person's operations the tree calls; nothing when the person has none.
    PersonActions* Actions();
    IAnimation* Animator();
    engine::Transform& Body() { return CachedTransform(); }
    Sensor* GetSensor(std::string_view name);

    // One frame's thinking (the frame hook calls it).
    void Tick();
    void CheckActiveNodes();
    void Restart();
    void Release();

    int ExecutionOrder() const override { return FrameOrder::kAi; }

    void AddToActivatedNodes(Node& node);
    void RemoveFromActivatedNodes(Node& node);
    void AddCurrentNode(Node& node);
    const std::vector<Node*>& ActivatedNodes() const { return activatedNodes_; }

protected:
    void OnUpdate() override { Tick(); }
    void OnDestroy() override { Release(); }

private:
    // What a tick reads comes first.
    bool isActive_ = true;
    bool isPause_ = false;
    bool released_ = false;
    std::unique_ptr<Root> root_;
    std::unique_ptr<FSMmemory> memory_;
    // Nodes carrying startedToken_ are in activatedNodes_; those carrying
    // tickToken_ ran in the current tick.
    std::uint64_t startedToken_;
    std::uint64_t tickToken_;
    std::vector<Node*> activatedNodes_;
    std::vector<Node*> copyActivatedNodes_;
    engine::Ref<GamePerson> avatar_;
    // The avatar's operations, looked up with it: valid while avatar_ lives.
    PersonActions* actions_ = nullptr;
    std::vector<engine::Ref<Sensor>> sensors_;
    std::shared_ptr<const AIAsset> aiTree_;
};

}  // namespace tarnvale
