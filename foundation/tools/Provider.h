/*
 * Implements a linked list without a separate list object: whichever node a method is called on
 * serves as the head. Adding and removing touch only the nodes behind that head, while counting,
 * searching, indexing and copying include it, so a chain holds at least one item. Unlinking a node
 * destroys it, which ends the life of pointers and item references taken from it. No tail or
 * length is stored, so reaching the end or an index means walking the links.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/tools/ArrayExtensions.h"
#include "foundation/tools/Errors.h"
#include "foundation/tools/TextFormat.h"

namespace tarnvale {

// One node of a singly linked chain of items; every operation acts on the
// chain from the node it is called on. A node owns the nodes after it.
template <class T>
class Provider {
public:
    explicit Provider(T item) : item_(std::move(item)) {}
    // Deleting the copy operations also leaves the class without moves, so a node keeps its
    // address for as long as it lives.
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;
    ~Provider() {
        // Unlink iteratively: a long chain must not recurse once per node.
        std::unique_ptr<Provider> rest = std::move(next_);
        while (rest) rest = std::move(rest->next_);
    }

    // Null at the last node. The chain keeps ownership, so the pointer must not be deleted.
    Provider* GetNext() const { return next_.get(); }
    const T& GetItem() const { return item_; }
    T& GetItem() { return item_; }
    bool IsLast() const { return next_ == nullptr; }

    // The item goes to the end of the chain, not directly behind this node, and each call walks
    // there again; AddNextRange walks once.
    void AddNext(T newItem) { LastNode().next_ = std::make_unique<Provider>(std::move(newItem)); }
    template <class Range>
    void AddNextRange(const Range& newItems) {
        Provider* last = &LastNode();
        for (const auto& item : newItems) {
            last->next_ = std::make_unique<Provider>(item);
            last = last->next_.get();
        }
    }

    // The first later node (never this one) whose item equals `item`.
    template <class U>
    bool RemoveItem(const U& item) {
        // `p` stays one node behind the candidate, because unlinking needs the predecessor. On 5,
        // 7, 5 a call for 5 from the first node removes the third.
        for (Provider* p = this; p->next_; p = p->next_.get()) {
            if (array_detail::ElementEquals(p->next_->item_, item)) {
                UnlinkAfter(*p);
                return true;
            }
        }
        return false;
    }
    bool RemoveLast() {
        if (IsLast()) return false;
        Provider* p = this;
        while (p->next_->next_) p = p->next_.get();
        UnlinkAfter(*p);
        return true;
    }
    bool RemoveNext() {
        if (IsLast()) return false;
        UnlinkAfter(*this);
        return true;
    }
    void RemoveAllNext() {
        while (!IsLast()) UnlinkAfter(*this);
    }

    int Count() const {
        int count = 1;
        for (const Provider* p = next_.get(); p != nullptr; p = p->next_.get()) ++count;
        return count;
    }

    // From the last node back to this one.
    template <class Action>
    void DoForAll(const Action& action) {
        array_detail::RequirePresent(action);
        // Links only run forward, so the nodes are gathered first and visited backwards: 1, 2, 3
        // is handled as 3, 2, 1. The action may change items but must not unlink nodes, as the
        // list holds plain pointers.
        std::vector<Provider*> nodes;
        for (Provider* p = this; p != nullptr; p = p->next_.get()) nodes.push_back(p);
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) action((*it)->item_);
    }

    template <class U>
    bool Contains(const U& item) const {
        // Starts at this node, unlike RemoveItem, so an item found here may still not be removable
        // from here.
        for (const Provider* p = this; p != nullptr; p = p->next_.get()) {
            if (array_detail::ElementEquals(p->item_, item)) return true;
        }
        return false;
    }

    const T& operator[](int index) const { return NodeAt(index).item_; }
    T& operator[](int index) { return const_cast<Provider&>(NodeAt(index)).item_; }

    std::vector<T> ToArray() const {
        std::vector<T> out;
        for (const Provider* p = this; p != nullptr; p = p->next_.get()) out.push_back(p->item_);
        return out;
    }

    // The enumerator protocol: MoveNext() then Current().
    class Enumerator {
    public:
        // Holds a plain pointer to the node it will visit next, so that node must stay linked
        // until the enumeration is past it.
        explicit Enumerator(const Provider* provider) : provider_(provider) {}
        bool MoveNext() {
            if (provider_ != nullptr) {
                current_ = provider_->item_;
                provider_ = provider_->next_.get();
                return true;
            }
            current_ = T{};
            return false;
        }
        const T& Current() const { return current_; }
        void Dispose() { provider_ = nullptr; }
        [[noreturn]] void Reset() { throw NotImplementedError(); }

    private:
        T current_{};
        const Provider* provider_;
    };
    Enumerator GetEnumerator() const { return Enumerator(this); }

private:
    Provider& LastNode() {
        Provider* p = this;
        while (p->next_) p = p->next_.get();
        return *p;
    }
    const Provider& NodeAt(int index) const {
        if (index < 0) throw ArgumentOutOfRangeError("index");
        const Provider* p = this;
        // Index 0 is this node. In a chain of three, index 3 steps off the end on the third pass
        // and throws.
        for (int i = 0; i < index; ++i) {
            p = p->next_.get();
            if (p == nullptr) throw ArgumentOutOfRangeError("index");
        }
        return *p;
    }
    // Unlinks the node after `p` and clears its item.
    static void UnlinkAfter(Provider& p) {
        // Needs a node after `p`. The removed node gives up its own link before it is destroyed;
        // otherwise the rest of the chain would go with it.
        std::unique_ptr<Provider> removed = std::move(p.next_);
        p.next_ = std::move(removed->next_);
        removed->item_ = T{};
    }

    T item_;
    std::unique_ptr<Provider> next_;
};

}  // namespace tarnvale
