#include "units/ai/Mind.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "combat/PersonActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"
#include "units/IAnimation.h"
#include "units/Sensor.h"
#include "units/ai/AIAsset.h"
#include "units/ai/Node.h"
#include "units/ai/Root.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Mind::Settings, sensors, aiTree)
TARNVALE_REGISTER_COMPONENT(Mind);

namespace {
bool Listed(const std::vector<Node*>& list, const Node* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}
}  // namespace

Mind::Mind() : memory_(std::make_unique<FSMmemory>()) {}

Mind::~Mind() = default;

void Mind::Configure(const Settings& settings) {
    sensors_ = settings.sensors;
    aiTree_ = settings.aiTree.empty() ? nullptr : AIAsset::Load(settings.aiTree);
}

Root* Mind::RootInstance() {
    if (!root_ && aiTree_) root_ = aiTree_->GetTreeRootInstance();
    return root_.get();
}

void Mind::SetRootInstance(std::unique_ptr<Root> root) {
    if (root_) root_->Release();
    activatedNodes_.clear();
    currentNodes_.clear();
    root_ = std::move(root);
}

GamePerson* Mind::Avatar() {
    if (!avatar_) avatar_ = GetComponent<GamePerson>();
    return avatar_.Get();
}

PersonActions* Mind::Actions() { return dynamic_cast<PersonActions*>(Avatar()); }

IAnimation* Mind::Animator() { return GetComponent<IAnimation>(); }

Sensor* Mind::GetSensor(std::string_view name) {
    for (const engine::Ref<Sensor>& sensor : sensors_) {
        if (sensor && sensor->SensorName() == name) return sensor.Get();
    }
    return nullptr;
}

void Mind::Tick() {
    if (released_ || !isActive_ || isPause_) return;
    Root* root = RootInstance();
    if (!root) return;
    root->In(*this);
    CheckActiveNodes();
}

void Mind::CheckActiveNodes() {
    copyActivatedNodes_ = activatedNodes_;
    std::erase_if(copyActivatedNodes_, [this](const Node* node) { return Listed(currentNodes_, node); });
    for (Node* node : copyActivatedNodes_) node->StopAction(*this);
    copyActivatedNodes_.clear();
    currentNodes_.clear();
}

void Mind::Restart() {
    if (root_) root_->Restart(*this);
}

void Mind::Release() {
    released_ = true;
    aiTree_.reset();
    if (memory_) memory_->Clear();
    memory_.reset();
    activatedNodes_.clear();
    copyActivatedNodes_.clear();
    currentNodes_.clear();
    if (root_) root_->Release();
    root_.reset();
}

void Mind::AddToActivatedNodes(Node& node) {
    if (!Listed(activatedNodes_, &node)) activatedNodes_.push_back(&node);
}

void Mind::RemoveFromActivatedNodes(Node& node) { std::erase(activatedNodes_, &node); }

void Mind::AddCurrentNode(Node& node) {
    if (!Listed(currentNodes_, &node)) currentNodes_.push_back(&node);
}

}  // namespace tarnvale
