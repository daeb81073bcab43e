/*
 * Builds a tree from a list of JSON texts and drives its main node. LoadTree works through a
 * Loader in three passes: Read makes the nodes and files them by id, Link resolves ids to
 * children, branches and move nodes, and CheckShape looks for loops among the children. Each pass
 * needs the result of the one before, and the first failure abandons the load with the current
 * tree left as it was. The first loaded node becomes the main one, which In runs.
 */
#include "units/ai/Root.h"

#include <array>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "foundation/tools/Console.h"
#include "units/ai/Animate.h"
#include "units/ai/Attack.h"
#include "units/ai/CheckPosition.h"
#include "units/ai/ClearMemoryItem.h"
#include "units/ai/Detector.h"
#include "units/ai/Mind.h"
#include "units/ai/MoveToPoint.h"
#include "units/ai/NodeData.h"
#include "units/ai/Parallel.h"
#include "units/ai/Randomizer.h"
#include "units/ai/SelectWaypoint.h"
#include "units/ai/Selector.h"
#include "units/ai/Sequencer.h"
#include "units/ai/SetValue.h"
#include "units/ai/Stand.h"
#include "units/ai/WaypointsPatrol.h"

namespace tarnvale {

namespace {

struct Kind {
    std::string_view name;
    Node::NodePtr (*read)(const NodeData&);
};

template <class T>
Node::NodePtr Read(const NodeData& data) {
    return T::Deserialize(data);
}

// A kind is loadable only with a row here, under the text its nodes store as "nodeType". The array
// size must match the rows: a count too large would leave a row with an empty name and a null
// reader.
constexpr std::array<Kind, 14> kKinds{{
    {"Animate", &Read<Animate>},
    {"Attack", &Read<Attack>},
    {"CheckPosition", &Read<CheckPosition>},
    {"ClearMemoryItem", &Read<ClearMemoryItem>},
    {"Detector", &Read<Detector>},
    {"MoveToPoint", &Read<MoveToPoint>},
    {"SelectWaypoint", &Read<SelectWaypoint>},
    {"Stand", &Read<Stand>},
    {"WaypointsPatrol", &Read<WaypointsPatrol>},
    {"Parallel", &Read<Parallel>},
    {"Randomizer", &Read<Randomizer>},
    {"Selector", &Read<Selector>},
    {"Sequencer", &Read<Sequencer>},
    {"SetValue", &Read<SetValue>},
}};

// The JSON object is kept beside the node because links are resolved only when all nodes exist.
// index and parent count places in the source list, skipped texts included, so they can differ
// from the place in entries_: with the texts blank, A, B, entry A has index 1 but stands at 0.
struct Entry {
    nlohmann::json object;
    Node::NodePtr node;
    std::string_view kind;
    int index = 0;
    int parent = -1;  // the entry that lists this node as a child
};

class Loader {
public:
    explicit Loader(std::string_view source) : source_(source) {}

    bool Fail(int entry, std::string_view what, std::string_view value = {}) const {
        Console::Error("Root", "LoadTree()", std::string(source_), "entry", entry, std::string(what),
                       std::string(value));
        return false;
    }

    bool Read(const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int index = static_cast<int>(i);
            const std::string& text = texts[i];
            if (text.find_first_not_of(" \t\r\n") == std::string::npos) continue;
            nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
            if (object.is_discarded()) return Fail(index, "is not valid JSON");
            if (object.is_null()) continue;
            if (!object.is_object()) return Fail(index, "is not a JSON object");
            if (object.empty()) continue;
            if (!object.contains("nodeType")) return Fail(index, "has no \"nodeType\"");
            if (object.contains("instance")) return Fail(index, "stores the reserved key \"instance\"");
            const std::string type = NodeData::TextOf(object["nodeType"]);
            const Kind* kind = nullptr;
            for (const Kind& k : kKinds) {
                if (k.name == type) kind = &k;
            }
            if (!kind) {
                Console::Warning("Root", "LoadTree()", std::string(source_), "entry", index, "names an unknown kind",
                                 type, "and is left out");
                // Leaving a node out is tolerated only while nothing links to it; a link to its id
                // makes Lookup fail, and the load with it.
                continue;
            }
            if (entries_.size() >= static_cast<std::size_t>(Root::kMaxNodes)) {
                return Fail(index, "is one node more than a tree may have:", std::to_string(Root::kMaxNodes));
            }
            // NodeData holds a reference to object, so the node is read before object moves into
            // the entry.
            Node::NodePtr node = kind->read(NodeData(object, source_, index));
            const std::string id = node->Id();
            if (byId_.contains(id)) return Fail(index, "repeats the node id", id);
            byId_.emplace(id, entries_.size());
            entries_.push_back(Entry{std::move(object), std::move(node), kind->name, index});
        }
        return true;
    }

    // The node an id names, or nullptr (logged) when no loaded node has it.
    Node::NodePtr Lookup(const Entry& entry, std::string_view key, const std::string& id) const {
        const auto found = byId_.find(id);
        if (found == byId_.end()) {
            Fail(entry.index, std::string("links through \"") + std::string(key) + "\" to no loaded node:", id);
            return nullptr;
        }
        return entries_[found->second].node;
    }

    // Each copy of a tree copies a child once per parent that lists it, so a
    // child shared along a chain doubles the copy at every level: a node has
    // one parent, and is listed there once.
    bool Adopt(Entry& parent, const std::string& childId) {
        const auto found = byId_.find(childId);
        if (found == byId_.end()) return false;
        Entry& child = entries_[found->second];
        if (child.parent == parent.index) return Fail(parent.index, "lists one child twice:", childId);
        // -1 means no parent yet. If entry 1 took X, entry 4 listing X fails with a message naming
        // entry 1.
        if (child.parent >= 0) {
            return Fail(parent.index,
                        "lists a child that entry " + std::to_string(child.parent) + " already has:", childId);
        }
        child.parent = parent.index;
        return true;
    }

    bool Link() {
        for (Entry& entry : entries_) {
            if (entry.object.contains("childs")) {
                const std::string childs = NodeData::TextOf(entry.object["childs"]);
                std::size_t start = 0;
                while (start <= childs.size()) {
                    // The last piece has no '+' after it, so npos is cut to the size. For "a+b"
                    // the pieces are 0 to 1 and 2 to 3; start then becomes 4, past the size 3,
                    // which ends the loop.
                    const std::size_t end = std::min(childs.find('+', start), childs.size());
                    // An empty piece ("" or "a++b") names nothing and is passed over.
                    if (end > start) {
                        const std::string childId = childs.substr(start, end - start);
                        Node::NodePtr child = Lookup(entry, "childs", childId);
                        if (!child || !Adopt(entry, childId)) return false;
                        entry.node->AddChild(std::move(child));
                    }
                    start = end + 1;
                }
            }
            if (entry.kind == "WaypointsPatrol") {
                auto& patrol = static_cast<WaypointsPatrol&>(*entry.node);
                if (!entry.object.contains("moveNode")) return Fail(entry.index, "is a patrol without \"moveNode\"");
                Node::NodePtr move = Lookup(entry, "moveNode", NodeData::TextOf(entry.object["moveNode"]));
                if (!move) return false;
                if (move->KindName() != "MoveToPoint") {
                    return Fail(entry.index, "names a \"moveNode\" that is no MoveToPoint:", move->StoredId());
                }
                // The kind check above makes this cast valid. The patrol gets a bare pointer; the
                // shared one stays in the entry and later in loaded_.
                patrol.SetMove(static_cast<MoveToPoint*>(move.get()));
            } else if (entry.kind == "Selector") {
                auto& selector = static_cast<Selector&>(*entry.node);
                for (const bool truth : {true, false}) {
                    const char* key = truth ? "trueBranchNode" : "falseBranchNode";
                    // Either branch may be absent. Branches do not go through Adopt, so a node can
                    // be a branch here and also a child elsewhere.
                    if (!entry.object.contains(key)) continue;
                    Node::NodePtr branch = Lookup(entry, key, NodeData::TextOf(entry.object[key]));
                    if (!branch) return false;
                    // A selector that is its own branch would run itself without end.
                    if (branch == entry.node) return Fail(entry.index, std::string("is its own \"") + key + "\"");
                    if (truth) {
                        selector.SetTrueBranch(branch.get());
                    } else {
                        selector.SetFalseBranch(branch.get());
                    }
                }
            }
        }
        return true;
    }

    // A node that is its own descendant, or a tree too deep, would recurse
    // without end when copied or run.
    bool CheckShape() const {
        // onPath holds the nodes from the start down to the present one; meeting one again means a
        // loop. done holds nodes already walked to the end, so none is expanded twice. Having one
        // parent each does not rule loops out: A listing B and B listing A passes Adopt, and the
        // second insert of A fails here.
        std::unordered_set<const Node*> onPath;
        std::unordered_set<const Node*> done;
        std::function<bool(const Node&, int)> visit = [&](const Node& node, int depth) -> bool {
            if (depth > Root::kMaxDepth) return false;
            if (done.contains(&node)) return true;
            if (!onPath.insert(&node).second) return false;
            for (const Node::NodePtr& child : node.Childs()) {
                if (!visit(*child, depth + 1)) return false;
            }
            onPath.erase(&node);
            done.insert(&node);
            return true;
        };
        // Starting from each entry also finds a loop that the first node does not lead to.
        for (const Entry& entry : entries_) {
            if (!visit(*entry.node, 0)) {
                return Fail(entry.index, "is part of a child cycle or nests deeper than",
                            std::to_string(Root::kMaxDepth));
            }
        }
        return true;
    }

    std::vector<Entry>& Entries() { return entries_; }

private:
    std::string_view source_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> byId_;
};

}  // namespace

void Root::In(Mind& mind) {
    if (!mainNode_) return;
    Node& main = *mainNode_;
    const NodeActionResult state = main.State();
    // A main node on Default starts only from None, so after Success it goes on running without a
    // new start until Restart resets it. The other repeats start it after Success as well.
    if (main.Repeat() == RepeatType::Default) {
        if (state == NodeActionResult::None) main.StartAction(mind);
    } else if (state == NodeActionResult::None || state == NodeActionResult::Success) {
        main.StartAction(mind);
    }
    if (main.In(mind) == NodeActionResult::Success) main.StopAction(mind);
}

void Root::Restart(Mind& mind) {
    if (!mainNode_) return;
    mainNode_->StopAction(mind);
    // StopAction may leave Failure behind; None is the state from which In starts the node under
    // each repeat type.
    mainNode_->Reset();
}

void Root::Release() {
    if (mainNode_) mainNode_->Release();
    // Branch and move nodes need not be children of the main node, so loaded_ is walked as well.
    // In Node::Release a second call merely finds the child list empty.
    for (const Node::NodePtr& node : loaded_) node->Release();
    mainNode_.reset();
    loaded_.clear();
}

std::unique_ptr<Root> Root::Clone() const {
    auto copy = std::make_unique<Root>();
    // loaded_ stays empty in the copy, which holds its nodes through mainNode_.
    if (mainNode_) copy->mainNode_ = mainNode_->Clone();
    return copy;
}

bool Root::LoadTree(const std::vector<std::string>& serializedNodes, std::string_view source) {
    // An empty list counts as success and keeps the current tree, while a list of only blank texts
    // succeeds and leaves mainNode_ null.
    if (serializedNodes.empty()) return true;
    Loader loader(source);
    // On failure the child lists are cleared directly, because Release would recurse around a loop
    // without end.
    if (!loader.Read(serializedNodes) || !loader.Link() || !loader.CheckShape()) {
        // Links may form loops between the nodes made so far; break them.
        for (Entry& entry : loader.Entries()) entry.node->ClearChilds();
        return false;
    }
    std::vector<Node::NodePtr> nodes;
    nodes.reserve(loader.Entries().size());
    for (Entry& entry : loader.Entries()) nodes.push_back(entry.node);
    mainNode_ = nodes.empty() ? nullptr : nodes.front();
    loaded_ = std::move(nodes);
    return true;
}

}  // namespace tarnvale
