#include "platform/engine/Static.h"

#include <mutex>
#include <vector>

namespace tarnvale::engine {
namespace detail {
namespace {

// Function-local so class-level statics of any translation unit can link in
// during static initialisation.
struct NodeList {
    std::mutex mutex;
    ResettableNode* head = nullptr;
};

NodeList& Nodes() {
    static NodeList list;
    return list;
}

}  // namespace

ResettableNode::ResettableNode() {
    auto& list = Nodes();
    std::lock_guard lock(list.mutex);
    next_ = list.head;
    if (next_) next_->prev_ = this;
    list.head = this;
}

ResettableNode::~ResettableNode() {
    auto& list = Nodes();
    std::lock_guard lock(list.mutex);
    if (prev_) {
        prev_->next_ = next_;
    } else if (list.head == this) {
        list.head = next_;
    }
    if (next_) next_->prev_ = prev_;
}

void ResetAllNodes() {
    // Snapshot first: a reset may destroy values whose destructors touch the list.
    std::vector<ResettableNode*> nodes;
    {
        auto& list = Nodes();
        std::lock_guard lock(list.mutex);
        for (ResettableNode* n = list.head; n != nullptr; n = n->next_) nodes.push_back(n);
    }
    for (ResettableNode* n : nodes) n->ResetToInitial();
}

}  // namespace detail

void ResetStatics() { detail::ResetAllNodes(); }

}  // namespace tarnvale::engine
