/*
 * Turns a comma-separated string into grid cells, then joins the cells of parent and child nodes
 * with lines. Start keeps a fixed order: the layout fills `imagesGOS` and each node's row and
 * column, InitialiseNodes sizes its child tables from `imagesGOS`, and SetLinks, put off to the
 * end of the frame, reads both. Index i means the same node in `myNodes`, `imagesGOS` and
 * `columns`. The canvas's sort order is changed by a separate task.
 */
#include "ui/text/graph_generator.h"

#include <charconv>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/text/side_extension_getter.h"
#include "ui/text/text_and_neighbor_getter.h"

namespace ui {

namespace {

constexpr int kColumns = 3;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<int> GraphGenerator::ConvertToInt(std::string_view myString) {
    std::vector<int> values;
    std::size_t from = 0;
    // `<=` gives the empty piece after a closing comma its turn: "3," yields 3 and one warning,
    // and an empty string yields no values and one warning.
    while (from <= myString.size()) {
        std::size_t comma = myString.find(',', from);
        if (comma == std::string_view::npos) comma = myString.size();
        const std::string_view piece = Trimmed(myString.substr(from, comma - from));
        int value = 0;
        bool parsed = false;
        if (!piece.empty()) {
            const char* begin = &piece.front();
            const char* end = begin + piece.size();
            const auto [stop, error] = std::from_chars(begin, end, value);
            // The whole piece must be used up, so "12a" is refused, as is a number too large for
            // an int.
            parsed = error == std::errc() && stop == end;
        }
        if (!parsed) {
            // A skipped piece leaves no gap: "1,x,2" gives {1, 2}, and in `graphString` the later
            // cells move one place forward.
            engine::LogWarning("graph: '{}' in '{}' is not a whole number; skipped", piece, myString);
        } else {
            values.push_back(value);
        }
        from = comma + 1;
    }
    return values;
}

void GraphGenerator::SetUnlockables(engine::Object& parent, engine::Object& child) {
    if (auto* getter = parent.GetComponent<TextAndNeighBorGetter>()) {
        getter->myUnlockables.emplace_back(child);
    } else {
        engine::LogWarning("graph: cell '{}' has no neighbour list", parent.Path());
    }
}

void GraphGenerator::Start() {
    graphArray = ConvertToInt(graphString);
    LayOutCells();
    if (!layoutOnly) {
        InitialiseNodes();
        StartTask(GetPositionOfCells(), "GetPositionOfCells");
    }
    DoSorter();
}

void GraphGenerator::DoSorter() { StartTask(SortCanvas(), "sorter"); }

void GraphGenerator::LayOutCells() {
    imagesGOS.clear();
    // Returning here leaves `imagesGOS` empty, so InitialiseNodes then refuses every child index
    // and no link is drawn.
    if (!contentHolder || !cellPrefab) {
        engine::LogError("graph on '{}' has no cell template or container; nothing is laid out", Owner().Path());
        return;
    }
    std::size_t node = 0;
    for (std::size_t cell = 0; cell < graphArray.size(); ++cell) {
        engine::Object& copy = cellPrefab(contentHolder->Owner());
        const int entry = graphArray[cell];
        // `node` does not advance here, so "1,0,2" puts node 0 in cell 0 and node 1 in cell 2.
        if (entry == 0) {
            if (auto* fade = copy.GetComponent<engine::CanvasGroup>()) fade->alpha = 0.0f;
            continue;
        }
        auto* getter = copy.GetComponent<TextAndNeighBorGetter>();
        if (engine::Label* label = getter != nullptr ? getter->uiText.TryGet() : nullptr) {
            label->SetText(std::to_string(entry - 1));
        }
        if (node >= myNodes.size()) {
            engine::LogWarning("graph: cell {} has no node record; it stays unlinked", cell);
            continue;
        }
        // Cell 5 falls in column 2 of row 1. `node` and `imagesGOS` grow together, so `imagesGOS`
        // never has more entries than `myNodes`.
        myNodes[node].columnIndex = static_cast<int>(cell % kColumns);
        myNodes[node].rowIndex = static_cast<int>(cell / kColumns);
        imagesGOS.emplace_back(engine::RectOf(copy));
        ++node;
    }
}

void GraphGenerator::InitialiseNodes() {
    for (Nodes& node : myNodes) {
        node.columns.assign(imagesGOS.size(), 0);
        // Without text, a `childIndex` filled beforehand is kept.
        if (!node.childIndexData.empty()) node.childIndex = ConvertToInt(node.childIndexData);
    }
    for (std::size_t index = 0; index < myNodes.size(); ++index) {
        for (const int child : myNodes[index].childIndex) {
            // The table is as long as `imagesGOS`, so an index that passes here is valid for
            // `myNodes` too, which SetLinks relies on.
            if (child < 0 || static_cast<std::size_t>(child) >= myNodes[index].columns.size()) {
                engine::LogWarning("graph: node {} names child {}, which is not a node; skipped", index, child);
                continue;
            }
            // A flag, not a count: "2,2" still gives one link to node 2.
            myNodes[index].columns[static_cast<std::size_t>(child)] = 1;
        }
    }
}

engine::Task GraphGenerator::GetPositionOfCells() {
    co_await engine::EndOfFrame();  // the grid has placed the cells
    SetLinks();
}

engine::Task GraphGenerator::SortCanvas() {
    if (!MainCanvas) co_return;
    MainCanvas->sortOrder -= 1;
    co_await engine::Seconds{0.5};
    // The change is relative, so overlapping runs cancel out to the starting order. The handle is
    // tested again because the canvas may be gone after the wait.
    if (MainCanvas) MainCanvas->sortOrder += 1;
}

void GraphGenerator::SetLinks() {
    if (!contentHolder) return;
    const glm::vec2 cell = contentHolder->cellSize;
    const glm::vec2 spacing = contentHolder->cellSpacing;
    const float width = cell.x + spacing.x;
    // With cells 100 high and 20 apart, one row counts as 100 + 20 + 50 = 170.
    const float height = cell.y + spacing.y + kLineThickness;
    for (std::size_t parent = 0; parent < myNodes.size(); ++parent) {
        const Nodes& from = myNodes[parent];
        for (std::size_t child = 0; child < from.columns.size(); ++child) {
            if (from.columns[child] != 1) continue;
            engine::RectTransform* parentCell = parent < imagesGOS.size() ? imagesGOS[parent].TryGet() : nullptr;
            engine::RectTransform* childCell = child < imagesGOS.size() ? imagesGOS[child].TryGet() : nullptr;
            if (parentCell == nullptr || childCell == nullptr) {
                engine::LogWarning("graph: the link from node {} to {} has no cell at one end; skipped", parent, child);
                continue;
            }
            // Recorded before the test for `extenders`, so the unlock list is filled even where no
            // line can be drawn.
            SetUnlockables(parentCell->Owner(), childCell->Owner());
            auto* getter = parentCell->Owner().GetComponent<TextAndNeighBorGetter>();
            engine::RectTransform* extenders = getter != nullptr ? getter->extenders.TryGet() : nullptr;
            if (extenders == nullptr) {
                engine::LogWarning("graph: cell of node {} has nowhere to hang its links", parent);
                continue;
            }
            // Positive counts mean that the child lies to the right or below: from column 0, row 0
            // to column 2, row 1 gives 2 and 1, an elbow.
            const int columns = myNodes[child].columnIndex - from.columnIndex;
            const int rows = myNodes[child].rowIndex - from.rowIndex;
            if (rows == 0 || columns == 0) {
                StraightLink(extenders->Owner(), columns, rows, width, height);
            } else {
                ElbowLink(extenders->Owner(), columns, rows, width, height);
            }
        }
    }
}

void GraphGenerator::StraightLink(engine::Object& extenders, int columns, int rows, float width, float height) {
    if (!midExt) return;
    engine::RectTransform& line = engine::RectOf(midExt(extenders));
    line.anchoredPosition = glm::vec2(0.0f);
    if (rows == 0) {
        // The pivot is the end that stays at the parent, and the line grows away from it:
        // rightwards from x 0, leftwards from x 1.
        line.pivot = columns >= 1 ? glm::vec2(0.0f, 0.5f) : glm::vec2(1.0f, 0.5f);
        line.sizeDelta = {(width + kLineThickness) * static_cast<float>(std::abs(columns)), kLineThickness};
    } else {
        line.pivot = rows >= 1 ? glm::vec2(0.5f, 1.0f) : glm::vec2(0.5f, 0.0f);
        line.sizeDelta = {kLineThickness, height * static_cast<float>(std::abs(rows))};
    }
}

void GraphGenerator::ElbowLink(engine::Object& extenders, int columns, int rows, float width, float height) {
    if (!sideExtPrefab) return;
    engine::Object& elbow = sideExtPrefab(extenders);
    engine::RectOf(elbow).anchoredPosition = glm::vec2(0.0f);
    auto* pieces = elbow.GetComponent<SideExtensionGetter>();
    // `Bolt` is the highest index, so four entries are enough for every lookup below.
    if (pieces == nullptr || pieces->sideExt.size() <= Bolt) {
        engine::LogWarning("graph: an elbow link lacks its four pieces; drawn as it came");
        return;
    }
    auto piece = [&](InsideExt which) -> engine::RectTransform* {
        return pieces->sideExt[static_cast<std::size_t>(which)].TryGet();
    };
    // The two stems share the drop: one row at a height of 170 gives each of them 85.
    const float half = height * static_cast<float>(rows) * 0.5f;
    for (InsideExt vertical : {LineEx, LineVert}) {
        if (engine::RectTransform* line = piece(vertical)) line->sizeDelta = {kLineThickness, half};
    }
    const bool left = columns < 0;
    if (engine::RectTransform* run = piece(LineHoriz)) {
        run->pivot = left ? glm::vec2(1.0f, 0.5f) : glm::vec2(0.0f, 0.5f);
        run->anchoredPosition = glm::vec2(0.0f);
        run->sizeDelta = {25.0f + width * static_cast<float>(std::abs(columns)), kLineThickness};
    }
    if (engine::RectTransform* bolt = piece(Bolt)) {
        // The bolt sits on the run's end opposite its pivot; in MakeGraphElbow the second stem
        // hangs from the bolt and so moves with it.
        const glm::vec2 end = left ? glm::vec2(0.0f, 0.5f) : glm::vec2(1.0f, 0.5f);
        bolt->anchorMin = end;
        bolt->anchorMax = end;
        bolt->pivot = end;
        bolt->anchoredPosition = glm::vec2(0.0f);
    }
}

}  // namespace ui
