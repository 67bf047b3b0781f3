#pragma once
// Keeps the map around the view: the big areas once, then two windows of cells around the point the map camera
// looks at (trees and elements), each fetched again when the view has moved far enough and both every
// `refreshRate` seconds. Each answer is placed with pooled objects: a tree on every cell of every tree
// rectangle, one object for every element, with its name and kind written into the element's row, and a line
// for every march the elements report.
//
// `UpdateResources` is how the rest of the game asks for both windows after something changed on the map. The
// handler wakes with the gameplay scene, although the map is hidden: the big areas and the first two windows
// are fetched during the start. While the map is hidden nothing runs each frame and `UpdateResources` requests
// nothing, as when the view's ray misses the ground; showing the map calls it once.
//
// Rows found by cell belong to the answer last placed: a caller that keeps one beyond the next answer keeps a
// copy.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "world/kingdom/kingdom_enums.h"
#include "world/kingdom/kingdom_records.h"

namespace engine {
class Object;
}

namespace world {

class CameraX;
class FixedPathPatrol;

class KingdomObjectHandler final : public engine::Component {
public:
    static inline engine::Handle<KingdomObjectHandler> instance;

    KingdomObjectHandler() : Component(engine::kUpdatePhase) {}

    // The kingdom's bounds, inclusive, from the "kingdom" big area; 0 until it arrives.
    std::int32_t kingdom_min_x = 0, kingdom_min_y = 0, kingdom_max_x = 0, kingdom_max_y = 0;
    // Half the kingdom's extent on each axis, not offset by its minimum.
    glm::vec2 kingdomCentre{0.0f};
    // The (width, height) in cells of each size of lake.
    glm::vec2 smallLakeSize{0.0f}, mediumLakeSize{0.0f}, largeLakeSize{0.0f};
    // The kingdom's ground (its corner on the kingdom's first cell) and the two regions' markers.
    engine::Handle<engine::Object> ground, volcano, desert;
    // The border wall: the pieces are the children of `walls`, in child order.
    engine::Handle<engine::Object> walls;
    std::vector<engine::Handle<engine::Object>> wallList;
    std::vector<KingdomObjectType> trees, monsters;
    engine::Handle<engine::Object> mon;  // the monster object placed last, and its patrol
    engine::Handle<FixedPathPatrol> monPatrol;
    bool isTreesLoaded = false;
    bool isElementsLoaded = false;
    glm::vec3 treesLastSavedPosition{0.0f}, elementsLastSavedPosition{0.0f};
    // The own castle's cell centre at height 1, and its map object once placed; the object is pooled and may be
    // reused for another castle, so the own castle's state is never read from it.
    glm::vec3 myCastle{0.0f};
    engine::Handle<engine::Object> myCastleGameObject;
    std::shared_ptr<const engine::Material> goldCastleMat, normalCastleMat;  // the king's castle, every other
    engine::Handle<engine::Camera> kingdomCamera;
    engine::Handle<CameraX> cameraX;
    // The answers last placed.
    std::shared_ptr<KingdomBigAreasData> bigAreaData;
    std::shared_ptr<TreesData> treesData;
    std::shared_ptr<KingdomElementsData> kingdomElementsData;
    // Window sizes in cells, distances in world units.
    std::int32_t treeLoadRangeX = 0, treeLoadRangeY = 0, elementsLoadRangeX = 0, elementsLoadRangeY = 0;
    float treeLoadDistanceDiff = 0.0f, elementsLoadDistanceDiff = 0.0f, wallsLoadDistanceDiff = 0.0f;
    float refreshRate = 0.0f;  // seconds between periodic refreshes
    PositionRange rangeObj;    // the window last computed; after a refresh, the elements window
    float time = 0.0f;         // seconds since the last refresh

    void Awake() override;
    void Start() override;
    void Update() override;

    // Fetches both windows now, around the point the map camera looks at; nothing when that is not the ground.
    void UpdateResources();
    // The own castle now stands on `pos`. The camera stays.
    void TeleportSuccess(glm::ivec2 pos);
    // The window of `loadRangeX` x `loadRangeY` cells around a point, clamped to the kingdom on each side.
    PositionRange ComputeRange(glm::vec3 centrePos, std::int32_t loadRangeX, std::int32_t loadRangeY) const;

    // The element on a cell, else the tree row, else the region, else the kingdom; none without a kingdom.
    KingdomElementsDataUnit* GetObjectAtPosition(glm::ivec2 pos);
    // The first element of the last elements answer that covers the cell, or none.
    KingdomElementsDataUnit* GetElementObjectAtPosition(glm::ivec2 pos);
    // The first of the used rows of the last trees answer that covers the cell, or none.
    KingdomElementsDataUnit* GetTreeObjectAtPosition(glm::ivec2 pos);
    // The element's display name, or "Plains" when there is no element or no name.
    static std::string GetElementNameFromKingdomCoord(const KingdomElementsDataUnit* element);
    bool IsMonster(KingdomObjectType type) const;
    bool IsTree(KingdomObjectType type) const;
    void InitializeEnumList();

    // Apply the answers: the big areas, a trees window, an elements window with its march lines.
    void SetKingdomEndCoordinates();
    void SetTreesCoordinates(PositionRange range);
    void SetKingdomElementsCoordinates(PositionRange range);
    // One march line between two cells, for a march in `state`.
    void DrawAttackLine(std::int32_t state, glm::ivec2 start, glm::ivec2 end);

    // The point under the middle of the map camera's view, when it lies on the ground.
    bool ViewCell(glm::vec3& hit) const;

    // What the map screen shows of the view: its cell, "X : x, Y : y" and the welcome line.
    glm::ivec2 viewCell{0};
    std::string viewCoordinates, viewWelcome;

private:
    void PlaceElement(KingdomElementsDataUnit& element, const PositionRange& range);
    void DrawLinesOf(const KingdomElementsDataUnit& element);
    void IndexElements();
    void IndexTrees();
    void ShowViewCell(glm::ivec2 cell);
    // Puts the map camera over a cell, as the map's go-to does.
    void SendCameraTo(glm::ivec2 cell);

    // Cell to the first covering row, over the window each answer was asked for; cells outside it are looked
    // up row by row.
    struct CellIndex {
        PositionRange range;
        std::vector<std::int32_t> first;  // row index + 1; 0: none
        bool Find(glm::ivec2 pos, std::int32_t& row) const;
    };
    CellIndex elementIndex_, treeIndex_;
    PositionRange elementsRange_, treesRange_;
    glm::ivec2 shownCell_{0};
    bool shownCellValid_ = false;
};

}  // namespace world
