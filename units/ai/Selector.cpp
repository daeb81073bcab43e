/*
 * Tests values in the unit's memory and runs one of two branch nodes on the outcome. The test is
 * repeated on every tick, so the branch can change between ticks while the memory changes. The
 * branches are plain pointers to nodes held elsewhere, which is why copying and storing go by node
 * id.
 */
#include "units/ai/Selector.h"

#include <algorithm>

#include "units/GamePerson.h"
#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

bool Selector::Test(Mind& mind) const {
    const FSMmemory& memory = *mind.Memory();
    switch (type_) {
        case SelectorType::TrueFalse: return memory.GetItem<bool>(variableName_);
        case SelectorType::NullOrNot: return !FSMmemory::IsNone(memory.GetItem(variableName_));
        case SelectorType::Equals:
            return FSMmemory::IsSame(memory.GetItem(variableName_), memory.GetItem(anotherVariableName_));
        case SelectorType::Contains: {
            // A value of another type gives a null pointer here, so a wrong type, an empty list
            // pointer and an empty person all read as "not contained" and lead to the false
            // branch.
            const auto* list = std::get_if<std::shared_ptr<const PersonList>>(&memory.GetItem(variableName_));
            const auto* person = std::get_if<engine::Ref<GamePerson>>(&memory.GetItem(anotherVariableName_));
            if (!list || !*list || !person || !*person) return false;
            return std::find((*list)->begin(), (*list)->end(), *person) != (*list)->end();
        }
    }
    return false;
}

NodeActionResult Selector::In(Mind& mind) {
    // SetType accepts any value of the enum's integer type; one outside the four tests runs no
    // branch and leaves the state as it was.
    if (type_ < SelectorType::TrueFalse || type_ > SelectorType::Contains) return state_;
    state_ = RunBranch(Test(mind) ? trueBranch_ : falseBranch_, mind);
    return state_;
}

NodeActionResult Selector::RunBranch(Node* branch, Mind& mind) {
    if (!branch) return NodeActionResult::Success;
    return Node::RunNode(*branch, mind);
}

NodeActionResult Selector::RunNode(Node& node, Mind& mind) { return Node::RunNode(node, mind); }

void Selector::Release() {
    // The pointers do not own their nodes, so they are cleared before the base release can free
    // what they point to.
    trueBranch_ = nullptr;
    falseBranch_ = nullptr;
    Node::Release();
}

Node::NodePtr Selector::Clone() const {
    auto copy = CloneAs<Selector>();
    copy->type_ = type_;
    copy->variableName_ = variableName_;
    copy->anotherVariableName_ = anotherVariableName_;
    // A branch outside the selector's own subtree is not in the copy.
    if (trueBranch_) copy->trueBranch_ = copy->FindNodeById(trueBranch_->StoredId());
    if (falseBranch_) copy->falseBranch_ = copy->FindNodeById(falseBranch_->StoredId());
    return copy;
}

void Selector::WriteOwnKeys(nlohmann::ordered_json& object) const {
    object["selectorType"] = static_cast<std::int32_t>(type_);
    object["variableName"] = variableName_.Text();
    object["anotherVariableName"] = anotherVariableName_.Text();
    // A missing branch writes no key at all.
    if (trueBranch_) object["trueBranchNode"] = trueBranch_->StoredId();
    if (falseBranch_) object["falseBranchNode"] = falseBranch_->StoredId();
}

Node::NodePtr Selector::Deserialize(const NodeData& data) {
    auto node = std::make_shared<Selector>();
    node->ReadFrame(data);
    // The limits 0 and 3 match the first and last SelectorType; a new test has to extend them
    // together with the range check in In. The branch links stay null here, because they name
    // other nodes.
    node->type_ = static_cast<SelectorType>(data.Int("selectorType", static_cast<int>(SelectorType::NullOrNot), 0, 3));
    node->variableName_ = data.Key("variableName");
    node->anotherVariableName_ = data.Key("anotherVariableName");
    return node;
}

}  // namespace tarnvale
