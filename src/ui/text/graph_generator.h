#pragma once
// Lays out a tree of numbered nodes on a three-column grid and draws a link line from each node to each of
// its children: straight along a row or a column, an elbow of four pieces otherwise.
//
// `graphString` holds one integer a cell, row by row: 0 is an empty cell (an invisible placeholder that still
// takes its place), v > 0 a node labelled v - 1. The node records follow the non-empty cells in order. The
// graph is built once, when the scene starts it. A cell without a record, a child index past the last node and
// a piece of text that is no number are logged and skipped.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class GridLayoutGroup;
class Object;
class RectTransform;
}  // namespace engine

namespace ui {

class GraphGenerator final : public engine::Component {
public:
    // A template: builds its piece under the parent it is given.
    using Template = std::function<engine::Object&(engine::Object& parent)>;

    struct Nodes {
        std::string childIndexData;   // comma-separated node indices of this node's children; may be empty
        std::vector<int> childIndex;  // childIndexData parsed
        int columnIndex = 0;          // 0 to 2
        int rowIndex = 0;
        std::vector<int> columns;  // one entry a node: 1 where that node is a child of this one
    };

    // The pieces of an elbow link, by their index in its SideExtensionGetter.
    enum InsideExt { LineEx = 0, LineHoriz = 1, LineVert = 2, Bolt = 3 };

    // Scene settings.
    std::string graphString;
    std::vector<Nodes> myNodes;
    Template cellPrefab;                                    // carries a TextAndNeighBorGetter and a CanvasGroup
    Template midExt;                                        // a straight link line
    Template sideExtPrefab;                                 // an elbow link; carries a SideExtensionGetter
    engine::Handle<engine::GridLayoutGroup> contentHolder;  // the cells' parent, three columns wide
    engine::Handle<engine::Canvas> MainCanvas;
    bool layoutOnly = false;  // the cells without nodes and links

    // Built at start.
    std::vector<int> graphArray;
    std::vector<engine::Handle<engine::RectTransform>> imagesGOS;  // the non-empty cells; index i is node i

    // Splits at "," and reads each piece as a decimal integer.
    static std::vector<int> ConvertToInt(std::string_view myString);
    // Runs the canvas's sort-order nudge again.
    void DoSorter();
    // Lists `child` among the cells that `parent`'s node unlocks.
    static void SetUnlockables(engine::Object& parent, engine::Object& child);

    void Start() override;

    // The thickness of every link line, in canvas units.
    static constexpr float kLineThickness = 50.0f;

private:
    void LayOutCells();
    void InitialiseNodes();
    void SetLinks();
    void StraightLink(engine::Object& extenders, int columns, int rows, float width, float height);
    void ElbowLink(engine::Object& extenders, int columns, int rows, float width, float height);
    engine::Task GetPositionOfCells();
    engine::Task SortCanvas();
};

}  // namespace ui
