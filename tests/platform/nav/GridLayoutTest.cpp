/*
 * Checks that a JSON description turns into a grid layout or is refused with a log line. One test
 * parses inline text and reads single cells back, a table of malformed texts runs through a single
 * parameterised test with the log captured, and the last test loads layouts by name through the
 * scene fixture. The second argument of Parse is the name that its log lines carry.
 */
#include "platform/nav/GridLayout.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

TEST(GridLayoutTest, ReadsCellsAttributesAndPlacement) {
    const auto layout = nav::GridLayout::Parse(R"({
        "cellSize": 2, "origin": [-4, 1.5, 6], "width": 3, "depth": 2,
        "legend": {"~": {"walkable": true, "attributes": 6}, "x": {"walkable": false, "attributes": 1}},
        "rows": [".#~", "x.."]})",
                                               "inline");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->cellSize, 2.0f);
    EXPECT_EQ(layout->origin, engine::Vector3(-4, 1.5f, 6));
    ASSERT_EQ(layout->cells.size(), 6u);
    // Cells are stored row by row with the first string as z = 0, so (0, 1) is index 1 * 3 + 0 =
    // 3, the 'x' that opens the second row. '.' and '#' work without a legend entry.
    const auto cell = [&](int x, int z) { return layout->cells[static_cast<std::size_t>(z * 3 + x)]; };
    EXPECT_TRUE(cell(0, 0).walkable);
    EXPECT_FALSE(cell(1, 0).walkable);
    EXPECT_TRUE(cell(2, 0).walkable);
    EXPECT_EQ(cell(2, 0).attributes, 6u);
    EXPECT_FALSE(cell(0, 1).walkable);
    EXPECT_EQ(cell(0, 1).attributes, 1u);
    EXPECT_EQ(cell(1, 1).attributes, 0u);
}

struct MalformedCase {
    std::string name;
    std::string text;
    std::string logged;
};

class GridLayoutMalformedTest : public ::testing::TestWithParam<MalformedCase> {
protected:
    // The sink is a pointer to this fixture's own member, so TearDown has to take it away before
    // the fixture is destroyed; otherwise later log lines would go to a dead object.
    void SetUp() override { engine::Log::SetSink(&log_); }
    void TearDown() override { engine::Log::SetSink(nullptr); }
    engine::CaptureLogSink log_;
};

TEST_P(GridLayoutMalformedTest, IsRefusedWithALogLine) {
    EXPECT_FALSE(nav::GridLayout::Parse(GetParam().text, "nav/Bad"));
    EXPECT_TRUE(log_.Contains("nav/Bad")) << GetParam().text;
    EXPECT_TRUE(log_.Contains(GetParam().logged)) << GetParam().text;
}

// The third field is a fragment of the expected message, so a text refused for another reason
// fails the test. ShortRow expects "row 1" because rows count from 0: its second string has one
// cell where the width asks for two. The first field becomes part of the test's name and so has to
// be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayoutMalformedTest,
    ::testing::Values(
        MalformedCase{"NotJson", "{\"width\": 2,", "not a JSON object"},
        MalformedCase{"NotAnObject", "[1, 2]", "not a JSON object"},
        MalformedCase{"ZeroCellSize", R"({"cellSize": 0, "width": 1, "depth": 1, "rows": ["."]})", "cellSize"},
        MalformedCase{"ShortOrigin", R"({"origin": [1, 2], "width": 1, "depth": 1, "rows": ["."]})", "origin"},
        MalformedCase{"NoWidth", R"({"depth": 1, "rows": ["."]})", "width and depth"},
        MalformedCase{"HugeDepth", R"({"width": 1, "depth": 100000, "rows": ["."]})", "width and depth"},
        MalformedCase{"FractionalWidth", R"({"width": 1.5, "depth": 1, "rows": ["."]})", "width and depth"},
        MalformedCase{"TooFewRows", R"({"width": 2, "depth": 2, "rows": [".."]})", "rows must be"},
        MalformedCase{"ShortRow", R"({"width": 2, "depth": 2, "rows": ["..", "."]})", "row 1"},
        MalformedCase{"UnknownSymbol", R"({"width": 2, "depth": 1, "rows": [".?"]})", "unknown cell symbol"},
        MalformedCase{"LongLegendKey", R"({"width": 1, "depth": 1, "legend": {"ab": {}}, "rows": ["."]})", "legend"},
        MalformedCase{"NegativeAttributes",
                      R"({"width": 1, "depth": 1, "legend": {"~": {"attributes": -1}}, "rows": ["~"]})", "attributes"},
        MalformedCase{"TextWalkable",
                      R"({"width": 1, "depth": 1, "legend": {"~": {"walkable": "yes"}}, "rows": ["~"]})", "walkable"}),
    [](const auto& param) { return param.param.name; });

class GridLayoutFileTest : public SceneFixture {};

TEST_F(GridLayoutFileTest, TheArenaLayoutLoadsFromTheDataFolder) {
    const auto arena = nav::GridLayout::Load("nav/Arena");
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->width, 64);
    EXPECT_EQ(arena->depth, 64);
    EXPECT_EQ(arena->origin, engine::Vector3(-32, 0, -32));
    EXPECT_FALSE(nav::GridLayout::Load("nav/Missing"));
    EXPECT_TRUE(LogCapture().Contains("nav/Missing"));
}

}  // namespace
}  // namespace tarnvale::test
