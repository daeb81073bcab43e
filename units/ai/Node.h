#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "units/ai/NodeActionResult.h"

namespace tarnvale {

class Mind;
class NodeData;

// Base of every behaviour-tree node kind. A node owns its children and knows
// its mind only through each call, so one cloned tree serves one mind.
class Node {
public:
    using NodePtr = std::shared_ptr<Node>;

    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The kind's class name, as stored under "nodeType".
    virtual std::string_view KindName() const = 0;

    const std::vector<NodePtr>& Childs() const { return childs_; }
    void AddChilds(std::span<const NodePtr> nodes);
    void AddChild(NodePtr node);
    void RemoveChild(const Node* node);
    void ClearChilds() { childs_.clear(); }
    // False (and nothing changes) for a position outside the list.
    [[nodiscard]] bool SwapChilds(int fromIndex, int toIndex);

    NodeActionResult State() const { return state_; }
    const std::string& Name() const { return texts_->name; }
    void SetName(std::string name) { texts_->name = std::move(name); }
    RepeatType Repeat() const { return repeat_; }
    void SetRepeat(RepeatType repeat) { repeat_ = repeat; }
    // The id, made on first request when empty.
    const std::string& Id();
    // The id as stored, possibly empty.
    const std::string& StoredId() const { return texts_->id; }
    void SetId(std::string id) { texts_->id = std::move(id); }

    // This node, then every child's subtree in order.
    void TreeTraversal(const std::function<void(Node&)>& action);
    // This node when its stored id matches, else the first match below in child order.
    Node* FindNodeById(std::string_view nodeId);

    virtual void Reset() { state_ = NodeActionResult::None; }
    virtual void Release();
    virtual void StartAction(Mind& mind);
    virtual NodeActionResult In(Mind& mind) = 0;
    virtual void StopAction(Mind& mind);
    virtual NodePtr Clone() const = 0;
    // Copies the frame and clones the children into node.
    Node& CopyTo(Node& node) const;
    // The stored JSON object: the frame keys, then the kind's own.
    std::string Serialize();
    // How a parent runs one child this tick.
    virtual NodeActionResult RunNode(Node& node, Mind& mind);

    // A fresh id: the local date and time, with a counter so that no two
    // ids of one run are the same however fast nodes are made.
    static std::string NewId();

protected:
    explicit Node(std::string_view namePrefix);

    // The kind's own keys, after the frame.
    virtual void WriteOwnKeys(nlohmann::ordered_json& object) const { (void)object; }
    // Reads "nodeName", "repeatType" and "nodeId".
    void ReadFrame(const NodeData& data);

    template <class T>
    std::shared_ptr<T> CloneAs() const {
        auto copy = std::make_shared<T>();
        CopyTo(*copy);
        return copy;
    }

    NodeActionResult state_ = NodeActionResult::None;

private:
    // What a tick reads and writes comes first, so that it shares a cache
    // line with the table pointer; the texts sit apart.
    RepeatType repeat_ = RepeatType::Default;

    friend class Mind;
    // The running mind's marks: whether the node is in its list of started
    // nodes, and whether it ran this tick. A mark is a token the mind never
    // hands out again once its list is cleared or its tick is over, so
    // neither question needs a search and a stale mark never matches.
    std::uint64_t startedMark_ = 0;
    std::uint64_t ranMark_ = 0;
    std::vector<NodePtr> childs_;
    // Only the loader, the editor and the look-ups by id read the texts:
    // kept apart, they leave a kind's own fields on the node's first lines.
    struct Texts {
        std::string name;
        std::string id;
    };
    std::unique_ptr<Texts> texts_ = std::make_unique<Texts>();
};

}  // namespace tarnvale
