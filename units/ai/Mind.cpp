/*
 * Runs a behaviour tree frame by frame: OnUpdate leads to Tick, which lets the root start and run
 * nodes, then stops the started nodes that did not get this tick's mark. Nodes report back while
 * they run, through AddToActivatedNodes, RemoveFromActivatedNodes and AddCurrentNode, and two
 * tokens take the place of searches and resets. Release ends the work for good, since nothing here
 * sets released_ back.
 */
#include "units/ai/Mind.h"

#include <algorithm>
#include <atomic>
#include <iterator>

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
// Tokens are unique for the whole run: a node met by another mind, or kept
// from a cleared list, never carries the token a mind is using.
std::uint64_t MindNewToken() {
    // Counting starts at 1, so the zero in a fresh or removed node matches no mind.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

Mind::Mind() : memory_(std::make_unique<FSMmemory>()), startedToken_(MindNewToken()), tickToken_(MindNewToken()) {}

// The tree goes first, before the memory, the sensors and the asset it came from.
Mind::~Mind() { root_.reset(); }

void Mind::Configure(const Settings& settings) {
    sensors_ = settings.sensors;
    // A tree already made stays in use; the new asset matters only while root_ is empty.
    aiTree_ = settings.aiTree.empty() ? nullptr : AIAsset::Load(settings.aiTree);
}

Root* Mind::RootInstance() {
    if (!root_ && aiTree_) root_ = aiTree_->GetTreeRootInstance();
    return root_.get();
}

void Mind::SetRootInstance(std::unique_ptr<Root> root) {
    // Release may free nodes whose bare pointers still stand in activatedNodes_, so the list is
    // emptied before anything walks it again.
    if (root_) root_->Release();
    activatedNodes_.clear();
    startedToken_ = MindNewToken();
    tickToken_ = MindNewToken();
    root_ = std::move(root);
}

GamePerson* Mind::Avatar() {
    if (!avatar_) {
        avatar_ = GetComponent<GamePerson>();
        actions_ = dynamic_cast<PersonActions*>(avatar_.Get());
    }
    return avatar_.Get();
}

PersonActions* Mind::Actions() { return Avatar() != nullptr ? actions_ : nullptr; }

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
    copyActivatedNodes_.clear();
    for (Node* node : activatedNodes_) {
        // StopAction erases from activatedNodes_, so the nodes to stop are gathered in a second
        // list first. With tick token 7, started nodes A and B and only A marked 7, B is stopped;
        // a new token then makes A's mark stale too.
        if (node->ranMark_ != tickToken_) copyActivatedNodes_.push_back(node);
    }
    for (Node* node : copyActivatedNodes_) node->StopAction(*this);
    copyActivatedNodes_.clear();
    tickToken_ = MindNewToken();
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
    startedToken_ = MindNewToken();
    tickToken_ = MindNewToken();
    if (root_) root_->Release();
    root_.reset();
}

void Mind::AddToActivatedNodes(Node& node) {
    if (node.startedMark_ == startedToken_) return;
    node.startedMark_ = startedToken_;
    activatedNodes_.push_back(&node);
}

void Mind::RemoveFromActivatedNodes(Node& node) {
    if (node.startedMark_ != startedToken_) return;
    node.startedMark_ = 0;
    // Most nodes stop soon after they start: look from the newest end.
    const auto found = std::find(activatedNodes_.rbegin(), activatedNodes_.rend(), &node);
    // A reverse iterator's base() lies one past its element, hence the step: in {A, B, C} a match
    // on C has base 3, and the next iterator has base 2, the index to erase.
    if (found != activatedNodes_.rend()) activatedNodes_.erase(std::next(found).base());
}

void Mind::AddCurrentNode(Node& node) { node.ranMark_ = tickToken_; }

}  // namespace tarnvale
