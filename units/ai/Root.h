#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "units/ai/Node.h"

namespace tarnvale {

class Mind;

// Holds a tree's main node and runs it once per tick.
class Root {
public:
    Node* MainNode() const { return mainNode_.get(); }
    void SetMainNode(Node::NodePtr node) { mainNode_ = std::move(node); }

    void In(Mind& mind);
    void Restart(Mind& mind);
    void Release();
    std::unique_ptr<Root> Clone() const;

    // Builds the tree from its stored node objects. False (logged, with
    // `source` naming the asset) when the asset cannot be made into a tree;
    // the root is then left as it was.
    [[nodiscard]] bool LoadTree(const std::vector<std::string>& serializedNodes, std::string_view source = "tree");

    // The deepest nesting a stored tree may have; deeper ones are refused so
    // that copying and running them stays well within the stack.
    static constexpr int kMaxDepth = 128;
    // The most nodes a stored tree may have: every unit copies its tree.
    static constexpr int kMaxNodes = 10000;

private:
    Node::NodePtr mainNode_;
    // Every node the load made: keeps link targets alive in a template even
    // when no parent lists them.
    std::vector<Node::NodePtr> loaded_;
};

}  // namespace tarnvale
