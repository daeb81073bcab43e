#include "units/ai/FSMmemory.h"

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/units/ai/TreeTestSupport.h"
#include "units/ai/MemoryKey.h"
#include "units/ai/SetValue.h"

namespace tarnvale {
namespace {

// Made before any runtime exists, as the trees' own keys are when a tree
// loads in one scene and is copied in the next.
const MemoryKey kKeyMadeAtStartUp{"keyMadeAtStartUp"};

class FSMmemoryTest : public test::SceneFixture {
protected:
    FSMmemory memory;
};

// Game code writes and reads by text, the tree's nodes by interned key: both
// must name one cell.
struct KeyFormCase {
    const char* name;
    bool writeByKey;
    bool readByKey;
    friend void PrintTo(const KeyFormCase& c, std::ostream* os) { *os << c.name; }
};

class KeyFormTest : public FSMmemoryTest, public ::testing::WithParamInterface<KeyFormCase> {};

TEST_P(KeyFormTest, TextAndInternedKeyNameOneCell) {
    const KeyFormCase& c = GetParam();
    const std::string text = std::string("keyForm") + c.name;
    const auto write = [&](MemoryValue value) {
        if (c.writeByKey) {
            memory.SetItem(MemoryKey(text), std::move(value));
        } else {
            memory.SetItem(text, std::move(value));
        }
    };
    const auto has = [&] { return c.readByKey ? memory.HasItem(MemoryKey(text)) : memory.HasItem(text); };
    const auto read = [&] {
        return c.readByKey ? memory.GetItem<std::int32_t>(MemoryKey(text)) : memory.GetItem<std::int32_t>(text);
    };

    EXPECT_FALSE(has());
    write(std::int32_t{7});
    EXPECT_TRUE(has());
    EXPECT_EQ(read(), 7);
    write(std::int32_t{8});
    EXPECT_EQ(read(), 8) << "a second write replaces the first";
    write(MemoryValue{});
    EXPECT_TRUE(has()) << "a key written with none is still there";
    EXPECT_EQ(read(), 0);
    memory.Clear();
    EXPECT_FALSE(has());
}

INSTANTIATE_TEST_SUITE_P(Table, KeyFormTest,
                         ::testing::Values(KeyFormCase{"TextThenText", false, false},
                                           KeyFormCase{"TextThenKey", false, true},
                                           KeyFormCase{"KeyThenText", true, false},
                                           KeyFormCase{"KeyThenKey", true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FSMmemoryTest, ReadingAKeyNobodyWroteLeavesTheKeyTableAsItWas) {
    const std::string text = "aKeyOnlyEverRead";
    EXPECT_FALSE(memory.HasItem(text));
    EXPECT_TRUE(FSMmemory::IsNone(memory.GetItem(text)));
    EXPECT_FALSE(memory.GetItem<bool>(text));
    EXPECT_FALSE(MemoryKey::Find(text).has_value());
}

TEST_F(FSMmemoryTest, KeysGetDistinctIdsAndOneTextKeepsItsIdAcrossRuntimes) {
    const MemoryKey a("distinctA");
    const MemoryKey b("distinctB");
    EXPECT_NE(a.Id(), b.Id());
    EXPECT_EQ(MemoryKey("distinctA").Id(), a.Id());
    EXPECT_EQ(MemoryKey::Find("distinctB"), b.Id());
    // This test's runtime is fresh; the key from before it must still name its cell.
    memory.SetItem(kKeyMadeAtStartUp, true);
    EXPECT_TRUE(memory.GetItem<bool>("keyMadeAtStartUp"));
    EXPECT_EQ(MemoryKey::Find("keyMadeAtStartUp"), kKeyMadeAtStartUp.Id());
}

class TreeKeysTest : public test::TreeFixture {};

TEST_F(TreeKeysTest, ALoadedTreeCopiesBetweenKeysThatGameCodeWritesAndReadsByText) {
    Root loaded;
    ASSERT_TRUE(loaded.LoadTree(
        {R"({"nodeType":"SetValue","nodeId":"copy","valueType":4,"valueKey":"copiedAim","value":"sourceAim"})"},
        "ai/Test"));
    mind->SetRootInstance(loaded.Clone());
    test::TreePerson& other = MakeOther("Other", {1, 0, 0});
    Memory().SetItem("sourceAim", engine::Ref<GamePerson>(&other));
    mind->Tick();
    EXPECT_EQ(Memory().GetItem<GamePerson*>("copiedAim"), &other);
    auto& node = static_cast<SetValue&>(*mind->RootInstance()->MainNode());
    EXPECT_EQ(node.ValueKey(), "copiedAim") << "the node still shows its key's text";
    EXPECT_EQ(node.Value(), "sourceAim");
}

// A detector writes its list every tick. What anyone took from an earlier
// write, and any other key the list was copied to, keeps the list as it was;
// the written key reads the new persons.
TEST_F(TreeKeysTest, AListWrittenAgainLeavesEveryHeldCopyAsItWas) {
    using List = std::shared_ptr<const PersonList>;
    test::TreePerson& first = MakeOther("First", {1, 0, 0});
    test::TreePerson& second = MakeOther("Second", {2, 0, 0});
    const PersonList one{engine::Ref<GamePerson>(&first)};
    const PersonList two{engine::Ref<GamePerson>(&first), engine::Ref<GamePerson>(&second)};
    const MemoryKey seen("listSeen");
    FSMmemory& memory = Memory();

    memory.SetItem(seen, std::int32_t{3});
    memory.SetList(seen, one);
    const List taken = memory.GetItem<List>(seen);
    ASSERT_TRUE(taken) << "a list replaces a value of another kind";
    EXPECT_EQ(*taken, one);
    memory.SetList(seen, two);
    EXPECT_EQ(*taken, one) << "a list someone holds is never refilled";
    ASSERT_TRUE(memory.GetItem<List>(seen));
    EXPECT_EQ(*memory.GetItem<List>(seen), two);
    EXPECT_NE(memory.GetItem<List>(seen), taken);

    memory.SetItem("listCopied", MemoryValue(memory.GetItem(seen)));
    EXPECT_TRUE(FSMmemory::IsSame(memory.GetItem(seen), memory.GetItem("listCopied")));
    memory.SetList(seen, two);
    EXPECT_FALSE(FSMmemory::IsSame(memory.GetItem(seen), memory.GetItem("listCopied")))
        << "the same persons written again are another list than the copy in another key";
    EXPECT_EQ(*memory.GetItem<List>("listCopied"), two);

    // Nobody but the cell holds its list now: writing again still reads right.
    memory.SetList(seen, one);
    EXPECT_EQ(*memory.GetItem<List>(seen), one);
    memory.SetList(seen, two);
    EXPECT_EQ(*memory.GetItem<List>(seen), two);
    EXPECT_EQ(*memory.GetItem<List>("listCopied"), two);
    EXPECT_EQ(*taken, one);
}

}  // namespace
}  // namespace tarnvale
