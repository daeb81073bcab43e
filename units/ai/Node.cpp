/*
 * Holds what the node kinds share: the child list, ids and names, JSON writing and the rule by
 * which a parent runs a child. RunNode is the centre: it marks the child for the mind's sweep,
 * decides whether StartAction is due, calls In and stops the child once it has finished.
 * StartAction and StopAction keep the mind's list of started nodes in step.
 */
#include "units/ai/Node.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "platform/engine/Static.h"
#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

namespace {
engine::Static<std::uint64_t> idCounter{0};
}  // namespace

// Id() makes an id at once, so even a node about to be loaded or cloned has one; ReadFrame
// replaces it when the data stores an id, CopyTo in any case.
Node::Node(std::string_view namePrefix) { texts_->name = std::string(namePrefix) + Id(); }

std::string Node::NewId() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m%d%Y%H%M%S", &local);
    return std::string(stamp) + "_" + std::to_string(++idCounter.Get());
}

const std::string& Node::Id() {
    if (texts_->id.empty()) texts_->id = NewId();
    return texts_->id;
}

void Node::AddChilds(std::span<const NodePtr> nodes) {
    for (const NodePtr& node : nodes) AddChild(node);
}

void Node::AddChild(NodePtr node) {
    // Null is dropped here because the loops over childs_ dereference each entry unchecked.
    if (node) childs_.push_back(std::move(node));
}

void Node::RemoveChild(const Node* node) {
    const auto found =
        std::find_if(childs_.begin(), childs_.end(), [node](const NodePtr& c) { return c.get() == node; });
    if (found != childs_.end()) childs_.erase(found);
}

bool Node::SwapChilds(int fromIndex, int toIndex) {
    const int count = static_cast<int>(childs_.size());
    if (fromIndex < 0 || toIndex < 0 || fromIndex >= count || toIndex >= count) return false;
    std::swap(childs_[static_cast<std::size_t>(fromIndex)], childs_[static_cast<std::size_t>(toIndex)]);
    return true;
}

void Node::TreeTraversal(const std::function<void(Node&)>& action) {
    if (action) action(*this);
    for (const NodePtr& child : childs_) child->TreeTraversal(action);
}

Node* Node::FindNodeById(std::string_view nodeId) {
    if (texts_->id == nodeId) return this;
    for (const NodePtr& child : childs_) {
        if (Node* found = child->FindNodeById(nodeId)) return found;
    }
    return nullptr;
}

// Recurses through the children before letting them go, so the links must form no loop.
void Node::Release() {
    for (const NodePtr& child : childs_) child->Release();
    ClearChilds();
}

void Node::StartAction(Mind& mind) { mind.AddToActivatedNodes(*this); }

void Node::StopAction(Mind& mind) {
    if (state_ == NodeActionResult::Running) state_ = NodeActionResult::Failure;
    mind.RemoveFromActivatedNodes(*this);
}

Node& Node::CopyTo(Node& node) const {
    node.texts_->name = texts_->name;
    node.repeat_ = repeat_;
    // The copy keeps the id, so a look-up by id works in a clone as in its source. The marks are
    // not copied, since they speak of the source node alone.
    node.texts_->id = texts_->id;
    node.state_ = state_;
    node.childs_.clear();
    node.childs_.reserve(childs_.size());
    for (const NodePtr& child : childs_) node.childs_.push_back(child->Clone());
    return node;
}

std::string Node::Serialize() {
    nlohmann::ordered_json object;
    object["nodeType"] = std::string(KindName());
    object["nodeName"] = texts_->name;
    object["repeatType"] = static_cast<std::int32_t>(repeat_);
    object["nodeId"] = Id();
    std::string childIds;
    for (const NodePtr& child : childs_) {
        // Link splits this text at '+', so an id must not contain one. Children a and b give
        // "a+b+", and the end is trimmed to "a+b".
        childIds += child->Id();
        childIds += '+';
    }
    while (!childIds.empty() && childIds.back() == '+') childIds.pop_back();
    if (!childIds.empty()) object["childs"] = childIds;
    WriteOwnKeys(object);
    return object.dump();
}

void Node::ReadFrame(const NodeData& data) {
    texts_->name = data.Text("nodeName");
    // The range 0 to 2 covers the three RepeatType values, so the cast yields a named one.
    repeat_ = static_cast<RepeatType>(data.Int("repeatType", 0, 0, 2));
    if (data.Has("nodeId")) {
        std::string stored = data.Text("nodeId");
        // An empty stored id would match nothing and be replaced on first use anyway.
        if (!stored.empty()) texts_->id = std::move(stored);
    }
}

NodeActionResult Node::RunNode(Node& node, Mind& mind) {
    mind.AddCurrentNode(node);
    switch (node.Repeat()) {
        case RepeatType::None:
            if (node.state_ == NodeActionResult::Success || node.state_ == NodeActionResult::Failure)
                return node.state_;
            if (node.state_ == NodeActionResult::None) node.StartAction(mind);
            break;
        // Forever starts the node on each run, even while it is Running; AddToActivatedNodes
        // ignores the repeats.
        case RepeatType::Forever: node.StartAction(mind); break;
        case RepeatType::Default:
            // After Failure, In runs again without a new start.
            if (node.state_ == NodeActionResult::None || node.state_ == NodeActionResult::Success)
                node.StartAction(mind);
            break;
        default: return NodeActionResult::None;
    }
    const NodeActionResult result = node.In(mind);
    if (result == NodeActionResult::Success || result == NodeActionResult::Failure) node.StopAction(mind);
    return result;
}

}  // namespace tarnvale
