/*
 * Decides which cells of the map to request and finds the row that lies on a cell. Start asks for
 * the big areas; SetKingdomEndCoordinates takes the kingdom's bounds from them and requests the
 * first two windows. After that Update compares the point under the view with the points last
 * fetched for, and requests again when it has moved away. ViewCell supplies that point and
 * ComputeRange turns it into a window clamped to the bounds, so the bounds have to be set first.
 * Lookups by cell use an index over each window and fall back to a search through the rows.
 */
#include "world/kingdom/kingdom_object_handler.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "world/cameras/camera_x.h"
#include "world/kingdom/kingdom_requests.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/map_objects/kingdom_templates.h"

namespace world {
namespace {

constexpr const char* kGroundTag = "KingdomGround";

// A cell covers one world unit and its y runs along the world's z: cell (3, 7) at height 1 gives
// (3.5, 1, 7.5).
glm::vec3 CellCentre(glm::ivec2 cell, float height) {
    return {static_cast<float>(cell.x) + 0.5f, height, static_cast<float>(cell.y) + 0.5f};
}

// Floors instead of casting, because a cast rounds towards zero: x = -0.2 lies in cell -1, not in
// cell 0.
glm::ivec2 CellOf(const glm::vec3& point) {
    return {static_cast<std::int32_t>(std::floor(point.x)), static_cast<std::int32_t>(std::floor(point.z))};
}

}  // namespace

// Publishes this handler as `instance`, through which the view switch and the socket event reach
// it, and clears the state of the map before anything is requested.
void KingdomObjectHandler::Awake() {
    InitializeEnumList();
    instance = *this;
    rangeObj = PositionRange{};
    isTreesLoaded = false;
    isElementsLoaded = false;
    wallList.clear();
}

// The dashboard must already hold the player's cell. myCastle is set before the request goes out
// because handling the big areas centres the first two windows on it.
void KingdomObjectHandler::Start() {
    const core::DashboardInfo& info = core::DashboardManager::instance().dashBoardInfo;
    myCastle = CellCentre({info.x_axis, info.y_axis}, 1.0f);
    wallList.clear();
    if (const engine::Object* pieces = walls.TryGet()) {
        for (std::size_t i = 0; i < pieces->ChildCount(); ++i) wallList.emplace_back(pieces->Child(i));
    }
    KingdomRequests::GetKingdomCoordinates();
}

// IsTree and IsMonster search these lists, so a new kind of tree or monster counts as one only
// once it is added here.
void KingdomObjectHandler::InitializeEnumList() {
    trees = {KingdomObjectType::BurntTree, KingdomObjectType::ForestTree, KingdomObjectType::ThornyTree};
    monsters = {KingdomObjectType::AngelOfDeath, KingdomObjectType::Anubis, KingdomObjectType::FireMonster,
                KingdomObjectType::Minotaur, KingdomObjectType::Werewolf};
}

bool KingdomObjectHandler::IsMonster(KingdomObjectType type) const {
    return std::find(monsters.begin(), monsters.end(), type) != monsters.end();
}

bool KingdomObjectHandler::IsTree(KingdomObjectType type) const {
    return std::find(trees.begin(), trees.end(), type) != trees.end();
}

// Writes `hit` only when it returns true. An inactive ground stops the search, but an empty ground
// handle does not: the tag of the object hit decides then.
bool KingdomObjectHandler::ViewCell(glm::vec3& hit) const {
    // A hidden map has no ground to find: nothing is looked at or fetched until it is shown.
    if (const engine::Object* plane = ground.TryGet(); plane != nullptr && !plane->ActiveInHierarchy()) return false;
    const engine::Camera* camera = kingdomCamera.TryGet();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) return false;
    const glm::ivec4 rect = camera->PixelRect();
    // The rectangle is x, y, width, height. Adding its corner keeps the point in the middle of a
    // camera that fills only part of the screen: (100, 0, 800, 600) gives (500, 300).
    const glm::vec2 middle{static_cast<float>(rect.x) + static_cast<float>(rect.z) * 0.5f,
                           static_cast<float>(rect.y) + static_cast<float>(rect.w) * 0.5f};
    const auto found = engine::Physics::Raycast(camera->ScreenToRay(middle));
    if (!found) return false;
    const engine::Object* object = found->object.TryGet();
    if (object == nullptr || object->Tag() != kGroundTag) return false;
    hit = found->point;
    return true;
}

PositionRange KingdomObjectHandler::ComputeRange(glm::vec3 centrePos, std::int32_t loadRangeX,
                                                 std::int32_t loadRangeY) const {
    // Whole halves, with both ends of the window inclusive: sizes 20 and 21 both halve to 10, and
    // a centre at x = 50.5 then gives cells 40 to 60.
    const std::int32_t hx = loadRangeX / 2;
    const std::int32_t hy = loadRangeY / 2;
    PositionRange range;
    range.min_x = static_cast<std::int32_t>(std::floor(centrePos.x - static_cast<float>(hx)));
    range.max_x = static_cast<std::int32_t>(std::floor(centrePos.x + static_cast<float>(hx)));
    range.min_y = static_cast<std::int32_t>(std::floor(centrePos.z - static_cast<float>(hy)));
    range.max_y = static_cast<std::int32_t>(std::floor(centrePos.z + static_cast<float>(hy)));
    // Each side is clamped on its own, so a centre far outside the kingdom gives an empty window
    // with min above max: with bounds 0 to 99, a centre at 150 and a half of 10 give 140 to 99.
    range.min_x = std::max(range.min_x, kingdom_min_x);
    range.max_x = std::min(range.max_x, kingdom_max_x);
    range.min_y = std::max(range.min_y, kingdom_min_y);
    range.max_y = std::min(range.max_y, kingdom_max_y);
    return range;
}

// Runs the checks for trees, walls and elements in turn, each with its own distance, and only
// while the camera is slow. The coordinates shown are updated first, so they follow a fast camera
// too.
void KingdomObjectHandler::Update() {
    glm::vec3 hit{0.0f};
    if (!ViewCell(hit)) return;
    ShowViewCell(CellOf(hit));

    const CameraX* camera = cameraX.TryGet();
    const float speed = camera != nullptr ? glm::length(camera->lastSessionAvgVelocity) : 0.0f;
    // Written as a negation so that a speed that is not a number also stops here. The timer
    // restarts, so the periodic refresh counts only time since the camera slowed down. With no
    // CameraX the speed is 0 and the view counts as still.
    if (!(speed < 1.0f)) {
        time = 0.0f;
        return;
    }
    if (glm::distance(hit, treesLastSavedPosition) > treeLoadDistanceDiff) {
        // Saved when the request is made, not when the answer comes; otherwise every frame until
        // then would request the same window again.
        treesLastSavedPosition = hit;
        rangeObj = ComputeRange(hit, treeLoadRangeX, treeLoadRangeY);
        KingdomRequests::GetTreesCoordinates(rangeObj);
    }
    for (const engine::Handle<engine::Object>& handle : wallList) {
        engine::Object* piece = handle.TryGet();
        if (piece == nullptr) continue;
        const bool near = glm::distance(hit, piece->WorldPosition()) < wallsLoadDistanceDiff;
        // Switches a piece only when its state changes, since this loop runs on every slow frame.
        if (piece->ActiveSelf() != near) piece->SetActive(near);
    }
    // Elements wait until the view is almost still, while trees load during a slow glide: at speed
    // 0.5 a trees window can be requested, an elements window cannot. The timer restarts because
    // the elements are being fetched now anyway.
    if (speed < 0.02f && glm::distance(hit, elementsLastSavedPosition) > elementsLoadDistanceDiff) {
        time = 0.0f;
        elementsLastSavedPosition = hit;
        rangeObj = ComputeRange(hit, elementsLoadRangeX, elementsLoadRangeY);
        KingdomRequests::GetKingdomElementsCoordinates(rangeObj);
    }
    time += engine::Time().deltaTime;
    // refreshRate has to be set above zero: at 0, each frame that gets this far with time elapsed
    // would request both windows.
    if (time > refreshRate) {
        time = 0.0f;
        UpdateResources();
    }
}

// Skips the distance and speed checks that Update makes. The timer restarts even when the ground
// is not found, so the next periodic try comes a full interval later. Saving both positions keeps
// Update from requesting the same place again on the next frame.
void KingdomObjectHandler::UpdateResources() {
    time = 0.0f;
    glm::vec3 hit{0.0f};
    if (!ViewCell(hit)) return;
    treesLastSavedPosition = hit;
    rangeObj = ComputeRange(hit, treeLoadRangeX, treeLoadRangeY);
    KingdomRequests::GetTreesCoordinates(rangeObj);
    elementsLastSavedPosition = hit;
    rangeObj = ComputeRange(hit, elementsLoadRangeX, elementsLoadRangeY);
    KingdomRequests::GetKingdomElementsCoordinates(rangeObj);
}

// The dashboard's cell is changed along with myCastle, because SetKingdomEndCoordinates sends the
// camera to the dashboard's cell but centres the windows on myCastle. The refresh covers what the
// camera looks at, which need not include the new cell.
void KingdomObjectHandler::TeleportSuccess(glm::ivec2 pos) {
    myCastle = CellCentre(pos, 1.0f);
    core::DashboardInfo& info = core::DashboardManager::instance().dashBoardInfo;
    info.x_axis = pos.x;
    info.y_axis = pos.y;
    UpdateResources();
}

// Completes the area rows in place with their kind, display name and isBigArea, so
// GetObjectAtPosition can hand them out as they are. A null answer returns before the bounds, the
// camera or the windows are touched.
void KingdomObjectHandler::SetKingdomEndCoordinates() {
    bigAreaData = KingdomRequests::kingdomBigAreasData;
    if (bigAreaData == nullptr) return;
    for (KingdomElementsDataUnit& area : bigAreaData->data) {
        if (area.element_id == "kingdom") {
            area.isBigArea = true;
            kingdom_min_x = area.min_x;
            kingdom_min_y = area.min_y;
            kingdom_max_x = area.max_x;
            kingdom_max_y = area.max_y;
            // Whole halves, as the server's cells are: the truncation is meant.
            const std::int32_t halfX = (kingdom_max_x - kingdom_min_x) / 2;
            const std::int32_t halfY = (kingdom_max_y - kingdom_min_y) / 2;
            kingdomCentre = {static_cast<float>(halfX), static_cast<float>(halfY)};
            if (engine::Object* plane = ground.TryGet()) {
                plane->SetWorldPosition(
                    {static_cast<float>(area.min_x), plane->WorldPosition().y, static_cast<float>(area.min_y)});
            }
            area.customElementName = std::string(KingdomStrings::PLAINS);
            area.objectType = KingdomObjectType::Ground;
        } else if (area.element_id == "volcanic" || area.element_id == "desert") {
            const bool volcanic = area.element_id == "volcanic";
            area.isBigArea = true;
            if (engine::Object* marker = (volcanic ? volcano : desert).TryGet()) {
                // Unlike kingdomCentre this adds the minimum, so it is a real cell of the map: 10
                // to 15 gives 10 + 5 / 2 = 12.
                const glm::ivec2 middle{area.min_x + (area.max_x - area.min_x) / 2,
                                        area.min_y + (area.max_y - area.min_y) / 2};
                marker->SetWorldPosition(CellCentre(middle, marker->WorldPosition().y));
                // Its land, once built, takes the region's size.
                if (marker->ChildCount() > 0) {
                    // The bounds are inclusive, hence the one added: 10 to 15 is six cells wide.
                    FitRegionMarker(marker->Child(0), {area.max_x - area.min_x + 1, area.max_y - area.min_y + 1});
                }
            }
            area.customElementName = std::string(volcanic ? KingdomStrings::VOLCANIC_REGION : KingdomStrings::DESERT);
            area.objectType = volcanic ? KingdomObjectType::VolcanicRegion : KingdomObjectType::DesertRegion;
        }
    }
    const core::DashboardInfo& info = core::DashboardManager::instance().dashBoardInfo;
    SendCameraTo({info.x_axis, info.y_axis});
    // The first windows are centred on myCastle instead of going through UpdateResources, which
    // requests nothing while the map is hidden. They come after the loop because ComputeRange
    // clamps to the bounds set there.
    treesLastSavedPosition = myCastle;
    elementsLastSavedPosition = myCastle;
    rangeObj = ComputeRange(myCastle, treeLoadRangeX, treeLoadRangeY);
    KingdomRequests::GetTreesCoordinates(rangeObj);
    rangeObj = ComputeRange(myCastle, elementsLoadRangeX, elementsLoadRangeY);
    KingdomRequests::GetKingdomElementsCoordinates(rangeObj);
}

// False means the index cannot tell, because it is empty or the cell lies outside its window, and
// the caller has to search the rows. True with row -1 means that no row covers the cell.
bool KingdomObjectHandler::CellIndex::Find(glm::ivec2 pos, std::int32_t& row) const {
    if (first.empty() || !range.Contains(pos.x, pos.y)) return false;
    const std::int32_t width = range.max_x - range.min_x + 1;
    // Slots run row by row along x. With a window from (40, 40) and a width of 21, cell (42, 41)
    // is slot 1 * 21 + 2 = 23; a 5 stored there means row 4, a 0 means none.
    const std::size_t at = static_cast<std::size_t>((pos.y - range.min_y) * width + (pos.x - range.min_x));
    row = first[at] - 1;
    return true;
}

namespace {

// Cell to the first of `count` rows covering it, over `range`.
void BuildIndex(const std::vector<KingdomElementsDataUnit>& rows, std::size_t count, const PositionRange& range,
                std::vector<std::int32_t>& first) {
    // Whenever this returns early the index stays empty, which sends Find's callers to the row
    // search.
    first.clear();
    if (range.min_x > range.max_x || range.min_y > range.max_y) return;
    // A window far larger than any the map asks for is looked up row by row instead.
    constexpr std::int64_t kMostCells = 1 << 20;
    // Counted in 64 bits because the product of two extents may not fit in 32. Once the limit is
    // passed, the 32-bit width and height below are small enough; 1024 by 1024 cells is still
    // indexed.
    const std::int64_t cells = (static_cast<std::int64_t>(range.max_x) - range.min_x + 1) *
                               (static_cast<std::int64_t>(range.max_y) - range.min_y + 1);
    if (cells > kMostCells) return;
    const std::int32_t width = range.max_x - range.min_x + 1;
    const std::int32_t height = range.max_y - range.min_y + 1;
    first.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (std::size_t i = 0; i < count; ++i) {
        const KingdomElementsDataUnit& row = rows[i];
        // Clips the row's rectangle to the window, so no slot outside the array is written. A row
        // wholly outside gets a start above its end, and the loops do not run.
        const std::int32_t x0 = std::max(row.min_x, range.min_x), x1 = std::min(row.max_x, range.max_x);
        const std::int32_t y0 = std::max(row.min_y, range.min_y), y1 = std::min(row.max_y, range.max_y);
        for (std::int32_t y = y0; y <= y1; ++y) {
            for (std::int32_t x = x0; x <= x1; ++x) {
                std::int32_t& slot = first[static_cast<std::size_t>((y - range.min_y) * width + (x - range.min_x))];
                // Only a free slot is taken, so where rows overlap the earliest one wins, as it
                // does in FirstCovering.
                if (slot == 0) slot = static_cast<std::int32_t>(i) + 1;
            }
        }
    }
}

// Must search in the same order as BuildIndex, or a cell would change its owner depending on
// whether it lies in the window. The pointer leads into `rows` and lasts only as long as that
// vector is left unchanged.
KingdomElementsDataUnit* FirstCovering(std::vector<KingdomElementsDataUnit>& rows, std::size_t count, glm::ivec2 pos) {
    for (std::size_t i = 0; i < count && i < rows.size(); ++i) {
        if (rows[i].Contains(pos.x, pos.y)) return &rows[i];
    }
    return nullptr;
}

// Rows past `total` are not in use, and `total` is not relied on to fit the rows present: 50 with
// 30 rows gives 30, and -1 gives 0.
std::size_t UsedTreeRows(const TreesData& trees) {
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(trees.total, 0, static_cast<std::int64_t>(trees.data.size())));
}

}  // namespace

// The index stores row numbers, so it has to be rebuilt whenever the data or elementsRange_ is
// replaced; a stale one would point at the wrong row or past the end.
void KingdomObjectHandler::IndexElements() {
    elementIndex_.range = elementsRange_;
    if (kingdomElementsData == nullptr) {
        elementIndex_.first.clear();
        return;
    }
    BuildIndex(kingdomElementsData->data, kingdomElementsData->data.size(), elementsRange_, elementIndex_.first);
}

// Indexes only the used rows, the same ones that the fallback in GetTreeObjectAtPosition searches.
void KingdomObjectHandler::IndexTrees() {
    treeIndex_.range = treesRange_;
    if (treesData == nullptr) {
        treeIndex_.first.clear();
        return;
    }
    BuildIndex(treesData->data, UsedTreeRows(*treesData), treesRange_, treeIndex_.first);
}

KingdomElementsDataUnit* KingdomObjectHandler::GetElementObjectAtPosition(glm::ivec2 pos) {
    if (kingdomElementsData == nullptr) return nullptr;
    std::int32_t row = -1;
    if (elementIndex_.Find(pos, row))
        return row < 0 ? nullptr : &kingdomElementsData->data[static_cast<std::size_t>(row)];
    return FirstCovering(kingdomElementsData->data, kingdomElementsData->data.size(), pos);
}

KingdomElementsDataUnit* KingdomObjectHandler::GetTreeObjectAtPosition(glm::ivec2 pos) {
    if (treesData == nullptr) return nullptr;
    std::int32_t row = -1;
    if (treeIndex_.Find(pos, row)) return row < 0 ? nullptr : &treesData->data[static_cast<std::size_t>(row)];
    return FirstCovering(treesData->data, UsedTreeRows(*treesData), pos);
}

KingdomElementsDataUnit* KingdomObjectHandler::GetObjectAtPosition(glm::ivec2 pos) {
    if (KingdomElementsDataUnit* element = GetElementObjectAtPosition(pos)) return element;
    if (KingdomElementsDataUnit* tree = GetTreeObjectAtPosition(pos)) return tree;
    if (bigAreaData == nullptr) return nullptr;
    KingdomElementsDataUnit* kingdom = nullptr;
    for (KingdomElementsDataUnit& area : bigAreaData->data) {
        // The kingdom's row is set aside, since it would otherwise hide a region listed after it.
        // It is returned without a test of its bounds, so a cell beyond them gets it as well.
        if (area.element_id == "kingdom") {
            kingdom = &area;
        } else if (area.Contains(pos.x, pos.y)) {
            return &area;
        }
    }
    return kingdom;
}

std::string KingdomObjectHandler::GetElementNameFromKingdomCoord(const KingdomElementsDataUnit* element) {
    if (element == nullptr || element->customElementName.empty()) return std::string(KingdomStrings::PLAINS);
    return element->customElementName;
}

void KingdomObjectHandler::ShowViewCell(glm::ivec2 cell) {
    // Update calls this on each frame that finds the ground, so an unchanged cell returns before
    // any text is built. The flag lets cell (0, 0), which equals the initial shownCell_, be shown
    // the first time.
    if (cell == shownCell_ && shownCellValid_) return;
    shownCell_ = cell;
    shownCellValid_ = true;
    std::string name = core::DashboardManager::instance().kingdomName;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    viewCell = cell;
    viewCoordinates = "X : " + std::to_string(cell.x) + ", Y : " + std::to_string(cell.y);
    viewWelcome = "Welcome to " + name;
    KingdomInputUI* input = KingdomInputUI::instance.TryGet();
    // The member texts are already up to date here, even when there is no input screen to show
    // them.
    if (input == nullptr) return;
    input->currentCoordinateVector2Int = cell;
    if (engine::Label* label = input->currentCordinates.TryGet()) label->SetText(viewCoordinates);
    if (engine::Label* label = input->currentKingdomName.TryGet()) label->SetText(viewWelcome);
}

// Leaves the move to the input screen when there is one, and otherwise moves the camera's boom
// itself.
void KingdomObjectHandler::SendCameraTo(glm::ivec2 cell) {
    if (KingdomInputUI* input = KingdomInputUI::instance.TryGet()) {
        input->CameraGoToPositionByKingdomCoord(cell.x, cell.y);
        return;
    }
    const CameraX* camera = cameraX.TryGet();
    engine::Object* boom = camera != nullptr ? camera->cameraBoom.TryGet() : nullptr;
    if (boom == nullptr) {
        engine::LogError("KingdomObjectHandler: no map camera to send to cell {}, {}", cell.x, cell.y);
        return;
    }
    const glm::vec3 centre = CellCentre(cell, 1.0f);
    // The boom stands three units back on x and z and keeps its height: cell (10, 20) puts it at x
    // = 7.5, z = 17.5.
    boom->SetWorldPosition({centre.x - 3.0f, boom->WorldPosition().y, centre.z - 3.0f});
}

}  // namespace world
