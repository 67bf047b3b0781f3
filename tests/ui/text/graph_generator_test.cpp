// The tree graph on a real grid: cells and placeholders from the grid string, labels, node places, and the
// link each parent draws to each child (straight along a row or column, an elbow otherwise).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/text/graph_generator.h"
#include "ui/text/graph_templates.h"
#include "ui/text/side_extension_getter.h"
#include "ui/text/text_and_neighbor_getter.h"

namespace {

using ui::GraphGenerator;

// Builds small trees in a real grid layout three columns wide and checks where cells, labels and
// links end up. Build switches on a generator whose fields are already filled, runs two frames and
// returns it; the tests then reach its cells and links by node index through Cell and Links. Nodes
// are counted in the order their nonzero numbers stand in the grid string, while a zero takes a
// cell but no index. The expected sizes derive from these constants, so a change of cell size or
// spacing carries into them.
constexpr glm::vec2 kCell{200.0f, 160.0f};
constexpr glm::vec2 kSpacing{40.0f, 60.0f};
constexpr float kW = kCell.x + kSpacing.x;
// 270 for one row down. The extra 50 is already inside, whereas kW stays the bare 240 from cell to
// cell, so the checks on straight links add 50 per column themselves.
constexpr float kH = kCell.y + kSpacing.y + 50.0f;

class GraphTest : public testing_support::WidgetTest {
protected:
    // Each string in children makes one node record and lists that node's children by index, empty
    // for none. A call adds a fresh grid and host under the same canvas and leaves earlier ones
    // standing, so a loop over cases must look only at the graph returned last.
    GraphGenerator& Build(std::string graph, std::vector<std::string> children, bool layoutOnly = false) {
        engine::RectTransform& holder = engine::MakeWidget(canvas->Owner(), "Tree", {3 * kW, 900.0f});
        auto& grid = holder.Owner().AddComponent<engine::GridLayoutGroup>();
        grid.cellSize = kCell;
        grid.cellSpacing = kSpacing;
        grid.fixedColumns = 3;
        engine::Object& host = canvas->Owner().AddChild("Graph");
        // The host stays off until the fields below are set, so the generator is first switched on
        // with its grid string, records, prefabs and canvas in place.
        host.SetActive(false);
        auto& graphGenerator = host.AddComponent<GraphGenerator>();
        graphGenerator.graphString = std::move(graph);
        for (std::string& child : children) graphGenerator.myNodes.push_back({.childIndexData = std::move(child)});
        graphGenerator.cellPrefab = ui::MakeGraphCell;
        graphGenerator.midExt = ui::MakeGraphLine;
        graphGenerator.sideExtPrefab = ui::MakeGraphElbow;
        graphGenerator.contentHolder = grid;
        graphGenerator.MainCanvas = *canvas;
        graphGenerator.layoutOnly = layoutOnly;
        host.SetActive(true);
        Frame();
        Frame();
        return graphGenerator;
    }
    static engine::Object& Cell(GraphGenerator& graph, std::size_t node) { return graph.imagesGOS.at(node)->Owner(); }
    static engine::Object& Links(GraphGenerator& graph, std::size_t node) {
        return Cell(graph, node).Require<ui::TextAndNeighBorGetter>().extenders->Owner();
    }
};

TEST_F(GraphTest, OneRowWithAPlaceholderAndAStraightLinkGrowingRight) {
    GraphGenerator& graph = Build("1,0,2", {"1", ""});
    EXPECT_EQ(graph.graphArray, (std::vector<int>{1, 0, 2}));
    engine::Object& cells = graph.contentHolder->Owner();
    ASSERT_EQ(cells.ChildCount(), 3u);
    // A zero is hidden by alpha and stays a child of the grid, so the two ways of counting part
    // here: grid child 2 is node 1.
    EXPECT_EQ(cells.Child(1).Require<engine::CanvasGroup>().alpha, 0.0f);
    ASSERT_EQ(graph.imagesGOS.size(), 2u);
    EXPECT_EQ(Cell(graph, 0).Require<ui::TextAndNeighBorGetter>().uiText->Text(), "0");
    EXPECT_EQ(Cell(graph, 1).Require<ui::TextAndNeighBorGetter>().uiText->Text(), "1");
    EXPECT_EQ(graph.myNodes[0].columnIndex, 0);
    EXPECT_EQ(graph.myNodes[1].columnIndex, 2);
    // This list is filled when links are drawn; the layoutOnly test expects it empty.
    EXPECT_EQ(graph.myNodes[0].columns, (std::vector<int>{0, 1}));
    // The placeholder still takes its grid cell: the second node sits two cells to the right.
    EXPECT_NEAR(engine::RectOf(Cell(graph, 1)).ToCanvas()[3].x - engine::RectOf(Cell(graph, 0)).ToCanvas()[3].x, 2 * kW,
                0.5f);
    ASSERT_EQ(Links(graph, 0).ChildCount(), 1u);
    const engine::RectTransform& line = engine::RectOf(Links(graph, 0).Child(0));
    EXPECT_EQ(line.pivot, glm::vec2(0.0f, 0.5f));
    // Two columns at 240 + 50 each make 580. With the pivot on the left edge, all of that width
    // extends to the right.
    EXPECT_EQ(line.sizeDelta, glm::vec2((kW + 50.0f) * 2, 50.0f));
    EXPECT_EQ(Links(graph, 1).ChildCount(), 0u);
    const auto& unlockables = Cell(graph, 0).Require<ui::TextAndNeighBorGetter>().myUnlockables;
    ASSERT_EQ(unlockables.size(), 1u);
    EXPECT_EQ(unlockables[0].TryGet(), &Cell(graph, 1));
}

TEST_F(GraphTest, EachDirectionOfStraightLinkGrowsFromTheParent) {
    struct Case {
        const char* graph;
        std::vector<std::string> children;
        std::size_t parent;
        glm::vec2 pivot;
        glm::vec2 size;
    };
    // In "2,1,0" the cell holding 2 is node 0 because it comes first, and node 1 beside it names
    // node 0 as its child, so the link must run left. Counting nodes by their values would turn it
    // right. The third case has two rows between parent and child: 2 x 270 = 540.
    const Case cases[] = {
        {"2,1,0", {"", "0"}, 1, {1.0f, 0.5f}, {kW + 50.0f, 50.0f}},  // left along the row
        {"1,0,0,2,0,0", {"1", ""}, 0, {0.5f, 1.0f}, {50.0f, kH}},    // down the column
        {"0,0,1,0,0,0,0,0,2", {"1", ""}, 0, {0.5f, 1.0f}, {50.0f, 2 * kH}},
        {"2,0,0,1,0,0", {"", "0"}, 1, {0.5f, 0.0f}, {50.0f, kH}},  // up the column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        GraphGenerator& graph = Build(c.graph, c.children);
        ASSERT_EQ(Links(graph, c.parent).ChildCount(), 1u);
        const engine::RectTransform& line = engine::RectOf(Links(graph, c.parent).Child(0));
        EXPECT_EQ(line.Owner().Name(), "Link");
        // The pivot lies on the parent's side of the link: x = 1 grows left, y = 1 down, y = 0 up.
        EXPECT_EQ(line.pivot, c.pivot);
        EXPECT_EQ(line.sizeDelta, c.size);
    }
}

TEST_F(GraphTest, AChildInAnotherRowAndColumnGetsAnElbow) {
    struct Case {
        const char* graph;
        int columns;  // of the child, from the parent
        glm::vec2 runPivot;
        glm::vec2 boltEnd;
    };
    const Case cases[] = {
        {"0,1,0,2,0,0", -1, {1.0f, 0.5f}, {0.0f, 0.5f}},
        {"1,0,0,0,0,2", 2, {0.0f, 0.5f}, {1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        GraphGenerator& graph = Build(c.graph, {"1", ""});
        ASSERT_EQ(Links(graph, 0).ChildCount(), 1u);
        auto& pieces = Links(graph, 0).Child(0).Require<ui::SideExtensionGetter>().sideExt;
        ASSERT_EQ(pieces.size(), 4u);
        // The 270 of one row is split evenly between the two upright pieces, 135 each.
        EXPECT_EQ(pieces[GraphGenerator::LineEx]->sizeDelta, glm::vec2(50.0f, kH * 0.5f));
        EXPECT_EQ(pieces[GraphGenerator::LineVert]->sizeDelta, glm::vec2(50.0f, kH * 0.5f));
        EXPECT_EQ(pieces[GraphGenerator::LineHoriz]->pivot, c.runPivot);
        // The run is 25 longer than the distance between the columns: 25 + 240 = 265 for one, 25 +
        // 480 = 505 for two. The length is positive on either side; the direction lies in the
        // pivot alone.
        EXPECT_EQ(pieces[GraphGenerator::LineHoriz]->sizeDelta,
                  glm::vec2(25.0f + kW * static_cast<float>(std::abs(c.columns)), 50.0f));
        EXPECT_EQ(pieces[GraphGenerator::Bolt]->anchorMin, c.boltEnd);
        EXPECT_EQ(pieces[GraphGenerator::Bolt]->pivot, c.boltEnd);
        // The child's stem ends in the child's column.
        Frame();
        const float stemX = engine::RectOf(pieces[GraphGenerator::LineVert]->Owner()).ToCanvas()[3].x;
        const float childX = engine::RectOf(Cell(graph, 1)).ToCanvas()[3].x;
        EXPECT_NEAR(stemX, childX, 0.5f);
    }
}

TEST_F(GraphTest, BadGridTextAndChildIndicesAreSkipped) {
    // Dropped entries leave no hole: 12 is the fifth entry but lands at index 2, so a bad entry
    // shifts the cells after it. A blank before a number is accepted.
    EXPECT_EQ(GraphGenerator::ConvertToInt("3, 0,x,,12"), (std::vector<int>{3, 0, 12}));
    EXPECT_EQ(GraphGenerator::ConvertToInt(""), (std::vector<int>{}));
    // A child that is no node, and a cell without a record: both logged, neither a fault.
    GraphGenerator& graph = Build("1,2,3", {"7,1", ""});
    // Three cells but two records, so the third cell gets no node. Of the children 7 and 1, just
    // the 1 yields a link.
    EXPECT_EQ(graph.imagesGOS.size(), 2u);
    EXPECT_EQ(graph.myNodes[0].columns, (std::vector<int>{0, 1}));
    EXPECT_EQ(Links(graph, 0).ChildCount(), 1u);
}

TEST_F(GraphTest, LayoutOnlyDrawsNoLinksAndTheCanvasOrderIsNudgedBack) {
    // Set before Build, because the order is already lowered to 4 when Build returns.
    canvas->sortOrder = 5;
    GraphGenerator& graph = Build("1,0,2", {"1", ""}, true);
    EXPECT_EQ(Links(graph, 0).ChildCount(), 0u);
    EXPECT_TRUE(graph.myNodes[0].columns.empty());
    EXPECT_EQ(canvas->sortOrder, 4);
    // Build has run two frames; after 31 more the order must be back at 5. In which of them it
    // returns is left open.
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_EQ(canvas->sortOrder, 5);
}

}  // namespace
