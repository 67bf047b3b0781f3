/*
 * Describes the land by functions instead of a stored height map. Paths, rivers, ponds, the rise
 * and occupied circles are recorded first; water depth, height, path distance and grass colour are
 * then worked out from them for whichever point is asked. The Build methods sample these functions
 * into faces, and Free uses them to judge whether a spot can be built on. Meshes are not updated
 * afterwards, so the features must be complete before anything is built.
 */
#include "art/model/terrain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/palette.h"

namespace art {
namespace {

// A repeatable pseudo-random value from 0 to 1: the fraction left of a hugely scaled sine. It has
// no seed, so the same point gives the same value in every terrain.
float Hash(float x, float y) {
    const float s = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
    return s - std::floor(s);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 c) {
    const glm::vec2 d = c - a;
    const float len2 = glm::dot(d, d);
    // Clamping keeps the nearest point on the segment: from (0, 0) to (4, 0), the point (7, 4) has
    // t = 1.75, cut to 1, and a distance of 5. Two equal ends would divide by zero and count as
    // one point.
    const float t = len2 > 0.0f ? glm::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + d * t);
}

// Corner cutting, three rounds: a polyline into a gentle curve through nearly the same places.
std::vector<glm::vec2> Smooth(std::vector<glm::vec2> points) {
    // Each round replaces the inner corners by points at a quarter and three quarters of each
    // segment and keeps both ends, which doubles the count: 3 points become 6, 12 and 24. A line
    // of two points has no corner and comes back as it was.
    for (int round = 0; round < 3 && points.size() > 2; ++round) {
        std::vector<glm::vec2> finer{points.front()};
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            finer.push_back(glm::mix(points[i], points[i + 1], 0.25f));
            finer.push_back(glm::mix(points[i], points[i + 1], 0.75f));
        }
        finer.push_back(points.back());
        points = std::move(finer);
    }
    return points;
}

}  // namespace

// Blends the hashes of the four whole-numbered corners round the point. Neighbouring cells share
// corners and the weights flatten out at them, so no seams show. At x = 2.5, y = 0 the result is
// the mean of Hash(2, 0) and Hash(3, 0).
float ValueNoise(float x, float y) {
    const float i = std::floor(x), j = std::floor(y);
    const float u = SmoothStep(0, 1, x - i), v = SmoothStep(0, 1, y - j);
    return (Hash(i, j) * (1 - u) + Hash(i + 1, j) * u) * (1 - v) +
           (Hash(i, j + 1) * (1 - u) + Hash(i + 1, j + 1) * u) * v;
}

void Terrain::AddPath(PathLine path) {
    path.points = Smooth(std::move(path.points));
    // The runs hold indices into the smoothed points, so they are made after smoothing and before
    // the path is moved away. pathRuns_ and paths_ must grow together, as PathDistance reads both
    // by one index.
    pathRuns_.push_back(RunsOf(path.points));
    paths_.push_back(std::move(path));
}

// Cuts a line into runs of up to 8 segments, each with its bounding box, so that a search can skip
// a whole run at once. Neighbouring runs share a point: 24 points give 0 to 8, 8 to 16 and 16 to
// 23. Fewer than two points give no run.
std::vector<Terrain::SegmentRun> Terrain::RunsOf(const std::vector<glm::vec2>& points) {
    constexpr std::size_t kRun = 8;  // segments to a run
    std::vector<SegmentRun> runs;
    for (std::size_t first = 0; first + 1 < points.size(); first += kRun) {
        const std::size_t last = std::min(first + kRun, points.size() - 1);
        SegmentRun run{points[first], points[first], first, last};
        for (std::size_t i = first; i <= last; ++i) {
            run.low = glm::min(run.low, points[i]);
            run.high = glm::max(run.high, points[i]);
        }
        runs.push_back(run);
    }
    return runs;
}

// Distance from p to the line if it is below `within`, otherwise `within` itself. `best` shrinks
// as segments are found, so later boxes are ruled out sooner.
float Terrain::NearestWithin(glm::vec2 p, const std::vector<glm::vec2>& points, const std::vector<SegmentRun>& runs,
                             float within) {
    float best = within;
    for (const SegmentRun& run : runs) {
        // The gap between p and the box on each axis, zero where p lies within its span.
        const glm::vec2 outside = glm::max(glm::max(run.low - p, p - run.high), glm::vec2(0.0f));
        if (glm::length(outside) >= best) continue;  // every segment of the run is at least this far
        for (std::size_t i = run.first; i < run.last; ++i)
            best = std::min(best, SegmentDistance(p, points[i], points[i + 1]));
    }
    return best;
}

// How far a point lies inside the water: positive in it, about 0 at the shore, negative on land
// and never below kDry. The noise bends the shoreline, and where waters overlap the deepest one
// counts.
float Terrain::PondDepth(float x, float z) const {
    if (ponds_.empty() && rivers_.empty()) return kDry;
    const float wobble = (ValueNoise(x * 0.4f, z * 0.4f) - 0.5f) * 0.7f;  // under 0.35 either way
    float deepest = kDry;
    for (const Pond& pond : ponds_) {
        const glm::vec2 local = (glm::vec2(x, z) - pond.center) / pond.radii;
        // The share of the way in from the rim is scaled by the smaller radius. With radii 4 and
        // 2, a point 2 from the centre along the long axis gives (1 - 0.5) * 2 = 1 before the
        // wobble.
        deepest = std::max(deepest, (1.0f - glm::length(local)) * std::min(pond.radii.x, pond.radii.y) + wobble);
    }
    for (std::size_t r = 0; r < rivers_.size(); ++r) {
        const PathLine& river = rivers_[r];
        // Farther than this, the river leaves the depth at kDry whatever the wobble.
        const float within = river.width / 2 + 0.35f - kDry + 0.01f;
        const float nearest = NearestWithin({x, z}, river.points, riverRuns_[r], within);
        deepest = std::max(deepest, river.width / 2 - nearest + wobble);
    }
    return deepest;
}

void Terrain::SetRise(glm::vec2 center, glm::vec2 radii, float drop) { rise_ = Rise{center, radii, drop, {}}; }

void Terrain::SetRise(std::vector<glm::vec2> outline, float drop) {
    // BeyondRise takes an empty outline as the sign of an ellipse, so this form needs a ring with
    // points in it; centre and radii are then not read. Either form replaces an earlier rise.
    rise_ = Rise{{}, {1.0f, 1.0f}, drop, std::move(outline)};
}

void Terrain::AddRiver(PathLine river) {
    river.points = Smooth(std::move(river.points));
    riverRuns_.push_back(RunsOf(river.points));
    rivers_.push_back(std::move(river));
}

// Signed distance from the rise's edge, negative on the rise. With no rise, every point counts as
// deep inside, so Free's slope test lets it pass.
float Terrain::BeyondRise(float x, float z) const {
    if (!rise_) return -1e9f;
    if (!rise_->outline.empty()) {
        const std::vector<glm::vec2>& ring = rise_->outline;
        const glm::vec2 p(x, z);
        bool inside = false;
        float nearest = 1e9f;
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const glm::vec2 a = ring[i], c = ring[j];
            // Counts the edges that a ray towards +x crosses; an odd number means inside. The
            // first test skips edges wholly on one side of z, and with them the level ones that
            // would divide by zero.
            if ((a.y > z) != (c.y > z) && x < (c.x - a.x) * (z - a.y) / (c.y - a.y) + a.x) inside = !inside;
            nearest = std::min(nearest, SegmentDistance(p, a, c));
        }
        return inside ? -nearest : nearest;
    }
    const glm::vec2 local = (glm::vec2(x, z) - rise_->center) / rise_->radii;
    // Exact along the shorter axis, but smaller than the true distance along the longer: with
    // radii 4 and 2, a point 6 out on the long axis counts as 1 beyond, not 2.
    return (glm::length(local) - 1.0f) * std::min(rise_->radii.x, rise_->radii.y);
}

float Terrain::Height(float x, float z) const { return HeightAt(x, z, PondDepth(x, z)); }

// Takes the water depth as an argument so that BuildGround, which needs it for the sand as well,
// computes it once. The land is 0 on the rise and falls by `drop` between 1.3 and 4.2 beyond its
// edge. The bed is cut up to 1.7 deeper, beginning 0.6 outside the shore; at depth 0.8 half of
// that, 0.85, is taken off.
float Terrain::HeightAt(float x, float z, float pondDepth) const {
    const float land = rise_ ? -rise_->drop * SmoothStep(1.3f, 4.2f, BeyondRise(x, z)) : 0.0f;
    return land - 1.7f * SmoothStep(-0.6f, 2.2f, pondDepth);
}

// Distance to the edge of the nearest path, negative on the path itself and kFarFromPaths at the
// most.
float Terrain::PathDistance(float x, float z) const {
    float nearest = kFarFromPaths;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const float half = paths_[i].width / 2;
        // A path can improve the result only if its middle line is closer than `nearest` plus half
        // its width, so the search stops there: with 2.0 found and a width of 1, at 2.5.
        nearest = std::min(nearest, NearestWithin({x, z}, paths_[i].points, pathRuns_[i], nearest + half) - half);
    }
    return nearest;
}

namespace {

// Both uses look in a single cell, so this must cover the farther of them. If GrassColor's factor
// of 1.6 or Free's limit of 1.0 grows, this has to grow too, or circles near a cell's border would
// be missed.
constexpr float Reach(float radius) { return std::max(radius * 1.6f, radius + 1.0f); }  // shade, and Free's margin

// Packs both cell numbers into one key, i in the upper half and j in the lower. Without the mask a
// negative j would spill its sign bits over i.
std::int64_t CellKey(std::int64_t i, std::int64_t j) { return (i << 32) ^ (j & 0xffffffff); }

}  // namespace

void Terrain::Occupy(glm::vec2 at, float radius) {
    const std::size_t index = occupied_.size();
    // Stored as x, z and radius, so the third component is a size and not a coordinate.
    occupied_.push_back({at.x, at.y, radius});
    const float reach = Reach(radius);
    const auto cell = [](float v) { return static_cast<std::int64_t>(std::floor(v / kCell)); };
    // The circle is entered in all cells that the square round its reach touches. A reader then
    // needs only the cell its point falls in. The lists hold indices, which stay good when
    // occupied_ grows.
    for (std::int64_t i = cell(at.x - reach); i <= cell(at.x + reach); ++i) {
        for (std::int64_t j = cell(at.y - reach); j <= cell(at.y + reach); ++j)
            occupiedCells_[CellKey(i, j)].push_back(index);
    }
}

const std::vector<std::size_t>* Terrain::OccupiedNear(glm::vec2 at) const {
    const auto found = occupiedCells_.find(CellKey(static_cast<std::int64_t>(std::floor(at.x / kCell)),
                                                   static_cast<std::int64_t>(std::floor(at.y / kCell))));
    return found == occupiedCells_.end() ? nullptr : &found->second;
}

// True if a thing needing `margin` of room round it can stand here: clear of water, of the rise's
// slope, of paths and of all occupied circles.
bool Terrain::Free(glm::vec2 at, float margin) const {
    if (PondDepth(at.x, at.y) > -1.2f - margin) return false;
    const float edge = BeyondRise(at.x, at.y);
    if (edge > -0.9f - margin && edge < 4.6f + margin) return false;  // the rise's slope and its crags
    if (PathDistance(at.x, at.y) < 0.6f + margin) return false;
    const auto clear = [&](const glm::vec3& o) { return glm::distance(at, glm::vec2(o.x, o.y)) >= o.z + margin; };
    // The cells list a circle only to 1.0 beyond its radius at the least, so a wider margin has to
    // check them all.
    if (margin > 1.0f) {  // wider than the cells reach
        return std::all_of(occupied_.begin(), occupied_.end(), clear);
    }
    if (const std::vector<std::size_t>* near = OccupiedNear(at)) {
        for (std::size_t i : *near) {
            if (!clear(occupied_[i])) return false;
        }
    }
    return true;
}

glm::vec3 Terrain::GrassColor(float x, float z) const {
    // Broad patches carry 0.65 of the weight and patches a third their size 0.35, so n stays
    // within 0 to 1. Both branches below give plain Grass at 0.5, which hides the switch.
    const float n = ValueNoise(x * 0.09f + 3, z * 0.09f) * 0.65f + ValueNoise(x * 0.27f, z * 0.27f + 9) * 0.35f;
    Color c = n < 0.5f ? Mix(Linear(colors::GrassDark), Linear(colors::Grass), SmoothStep(0.12f, 0.5f, n))
                       : Mix(Linear(colors::Grass), Linear(colors::GrassLight), SmoothStep(0.5f, 0.85f, n));
    float shade = 0.0f;
    if (const std::vector<std::size_t>* near = OccupiedNear({x, z})) {
        for (std::size_t i : *near) {
            const glm::vec3& o = occupied_[i];
            const float d = glm::distance(glm::vec2(x, z), glm::vec2(o.x, o.y));
            // The shade is full up to half the radius and gone at 1.5 of it: for radius 2, full
            // within 1 and gone at 3. Taking the maximum keeps crowded things from adding up to a
            // black patch.
            if (d < o.z * 1.6f) shade = std::max(shade, 1.0f - SmoothStep(o.z * 0.5f, o.z * 1.5f, d));
        }
    }
    return Mix(c, Linear(colors::GrassShade), shade * 0.55f);
}

void Terrain::BuildGround(ModelBuilder& b, glm::vec2 from, glm::vec2 to, float step) const {
    struct GridPoint {
        glm::vec3 position;
        Color color;
    };
    // Counts the points, not the cells: a span of 10 with step 3 gives 4 columns, at 0, 3, 6 and
    // 9.
    const int columns = int((to.x - from.x) / step) + 1, rows = int((to.y - from.y) / step) + 1;
    std::vector<GridPoint> grid(std::size_t(columns) * std::size_t(rows));
    const auto at = [&](int i, int j) -> GridPoint& {
        return grid[std::size_t(j) * std::size_t(columns) + std::size_t(i)];
    };
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // The shift breaks up the grid. At 0.3 of a step either way, neighbours in a row stay
            // at least 0.4 of a step apart in x, so they keep their order. Depth, height and
            // colour are taken at the shifted place.
            const float x = from.x + i * step + b.Random(-0.3f, 0.3f) * step;
            const float z = from.y + j * step + b.Random(-0.3f, 0.3f) * step;
            const float depth = PondDepth(x, z);
            const float y = HeightAt(x, z, depth);
            Color color = GrassColor(x, z);
            // The height test limits the lighter green to the top of the rise and leaves out its
            // slope and the pond beds.
            if (rise_ && y > -0.3f) color = Mix(color, Linear(colors::GrassLight), riseLight);  // the sunny town
            color = Mix(color, Linear(colors::Sand), SmoothStep(0.1f, 0.7f, depth));
            at(i, j) = {{x, y, z}, color};
        }
    }
    for (int j = 0; j + 1 < rows; ++j) {
        for (int i = 0; i + 1 < columns; ++i) {
            const GridPoint& a = at(i, j);
            const GridPoint& c = at(i + 1, j);
            const GridPoint& d = at(i, j + 1);
            const GridPoint& e = at(i + 1, j + 1);
            // The diagonal changes direction from cell to cell like a chequerboard, so the ground
            // shows no grain running one way.
            const std::array<std::array<const GridPoint*, 3>, 2> triangles =
                (i + j) % 2 ? std::array<std::array<const GridPoint*, 3>, 2>{{{&a, &d, &c}, {&c, &d, &e}}}
                            : std::array<std::array<const GridPoint*, 3>, 2>{{{&a, &d, &e}, {&a, &e, &c}}};
            for (const auto& t : triangles) {
                const glm::vec3 points[3] = {t[0]->position, t[1]->position, t[2]->position};
                const Color color = (t[0]->color + t[1]->color + t[2]->color) / 3.0f;
                const glm::vec3 below = (points[0] + points[1] + points[2]) / 3.0f - glm::vec3(0, 1, 0);
                b.Face(points, color, below, 0.02f);
            }
        }
    }
}

void Terrain::BuildFarMeadow(ModelBuilder& b, glm::vec2 from, glm::vec2 to, float step) const {
    // Just under the water level, so that this flat land does not cover the ponds and rivers.
    const float y = WaterLevel() - 0.1f;
    for (float z = from.y; z < to.y; z += step) {
        for (float x = from.x; x < to.x; x += step) {
            const std::array<glm::vec3, 4> corners = {glm::vec3{x, y, z}, glm::vec3{x, y, z + step},
                                                      glm::vec3{x + step, y, z + step}, glm::vec3{x + step, y, z}};
            // One even green with a faint wash of the patches, so the far land reads as meadow, not as tiles.
            const Color color = Mix(Linear(colors::Grass), GrassColor(x + step * 0.5f, z + step * 0.5f), 0.25f);
            b.Face(corners, color, glm::vec3{x + step * 0.5f, y - 1.0f, z + step * 0.5f}, 0.0f);
        }
    }
}

void Terrain::BuildPaths(ModelBuilder& b) const {
    const Color edge = Linear(colors::PathEdge), surface = Linear(colors::Path);
    for (const PathLine& path : paths_) {
        // The edge layer is wider and lies lower, so it shows only as a rim: a path 2 wide gets an
        // edge of 2.56, or 0.28 on each side before the jitter.
        for (const auto& [widthShare, lift, color] :
             {std::tuple{1.28f, 0.05f, edge}, std::tuple{1.0f, 0.11f, surface}}) {
            std::array<glm::vec3, 2> previous{};
            for (std::size_t i = 0; i < path.points.size(); ++i) {
                // The direction at a point runs from its previous to its next neighbour, and at
                // the ends from the one there is. These two must differ, as a vector of zero
                // length cannot be normalised.
                const glm::vec2 a = path.points[i > 0 ? i - 1 : 0],
                                c = path.points[std::min(i + 1, path.points.size() - 1)];
                glm::vec2 across(c.y - a.y, a.x - c.x);
                across = glm::normalize(across) * (path.width / 2 * widthShare * b.Random(0.93f, 1.07f));
                const glm::vec2 p = path.points[i];
                const auto lifted = [&](glm::vec2 q) {
                    // Where the land dips below the water, the path stays above the surface and
                    // crosses like a causeway.
                    return glm::vec3(q.x, std::max(Height(q.x, q.y), WaterLevel()) + lift, q.y);
                };
                const std::array<glm::vec3, 2> sides = {lifted(p + across), lifted(p - across)};
                if (i > 0) {
                    const glm::vec3 quad[4] = {previous[0], previous[1], sides[1], sides[0]};
                    b.Face(quad, color, glm::vec3(p.x, -99.0f, p.y), 0.008f);
                }
                previous = sides;
            }
        }
        const Color light = surface * 1.12f, dark = surface * 0.8f;
        for (std::size_t i = 0; i < path.points.size(); ++i) {
            // The number is per smoothed point, and smoothing makes 8 of each given one: a path
            // laid with 3 points gets 24 times cobblesPerStep. The stones reach from 0.1 to 0.17
            // above the ground and so break through the surface at 0.11.
            for (int k = 0; k < path.cobblesPerStep; ++k) {
                const glm::vec2 p =
                    path.points[i] + glm::vec2(b.Random(-0.36f, 0.36f), b.Random(-0.36f, 0.36f)) * path.width;
                const float r = b.Random(0.13f, 0.27f);
                b.Cylinder({p.x, std::max(Height(p.x, p.y), WaterLevel()) + 0.1f, p.y}, r, r * 0.9f, 0.07f, 5,
                           b.Random() < 0.6f ? dark : light);
            }
        }
    }
}

void Terrain::BuildWater(ModelBuilder& b) const {
    const Color foam = Linear(colors::Foam), shallow = Linear(colors::Shallow), deep = Linear(colors::Deep);
    // Foam at the very shore, shallow at 0.1 and deep from 1.1 on. Both branches give the shallow
    // colour at 0.1, so no line shows there.
    const auto waterColor = [&](float depth) {
        return depth < 0.1f ? Mix(foam, shallow, SmoothStep(0.0f, 0.1f, depth))
                            : Mix(shallow, deep, SmoothStep(0.1f, 1.1f, depth));
    };
    constexpr float kStep = 0.35f;
    const float level = WaterLevel();
    std::vector<std::pair<glm::vec2, glm::vec2>> areas;
    areas.reserve(ponds_.size() + rivers_.size());
    for (const Pond& pond : ponds_)
        areas.emplace_back(pond.center - pond.radii - 1.0f, pond.center + pond.radii + 1.0f);
    for (const PathLine& river : rivers_) {
        // A river without points keeps these reversed limits; its area then has no corners and is
        // skipped below.
        glm::vec2 low(1e9f), high(-1e9f);
        for (const glm::vec2 p : river.points) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        areas.emplace_back(low - river.width, high + river.width);
    }
    // The corners of an area's cells, stepped as the cells are, and the land's height at each: every corner
    // is shared by up to four cells.
    std::vector<float> xs, zs, heights;
    for (std::size_t area = 0; area < areas.size(); ++area) {
        const auto [from, to] = areas[area];
        xs.clear();
        zs.clear();
        for (float x = from.x; x < to.x; x += kStep) xs.push_back(x);
        for (float z = from.y; z < to.y; z += kStep) zs.push_back(z);
        if (xs.empty() || zs.empty()) continue;
        // The loops stop before the far side, so one more corner is added to close the last cell
        // on each axis.
        xs.push_back(xs.back() + kStep);
        zs.push_back(zs.back() + kStep);
        heights.resize(xs.size() * zs.size());
        for (std::size_t j = 0; j < zs.size(); ++j) {
            for (std::size_t i = 0; i < xs.size(); ++i) heights[j * xs.size() + i] = Height(xs[i], zs[j]);
        }
        for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                const std::array<std::size_t, 4> corners = {j * xs.size() + i, j * xs.size() + i + 1,
                                                            (j + 1) * xs.size() + i + 1, (j + 1) * xs.size() + i};
                // One low corner is enough, and the 0.05 lets the sheet run slightly into the
                // bank, where the ground hides it. A tighter test would leave gaps along the
                // shore.
                const bool wet = std::any_of(corners.begin(), corners.end(),
                                             [&](std::size_t c) { return heights[c] < level + 0.05f; });
                if (!wet) continue;
                const auto corner = [&](std::size_t k) {
                    const std::size_t c = corners[k];
                    // The index was made row by row, so the remainder gives the column and the
                    // quotient the row: with 5 columns, 12 is column 2 of row 2.
                    return glm::vec3{xs[c % xs.size()], level, zs[c / xs.size()]};
                };
                for (const auto& tri : {std::array<std::size_t, 3>{0, 3, 2}, std::array<std::size_t, 3>{0, 2, 1}}) {
                    glm::vec3 points[3];
                    Color shades[3];
                    for (std::size_t k = 0; k < 3; ++k) {
                        points[k] = corner(tri[k]);
                        // Each corner has its own colour, so depths blend across a triangle.
                        // Corners on land count as depth 0 and become foam.
                        shades[k] = waterColor(std::max(level - heights[corners[tri[k]]], 0.0f));
                    }
                    b.ShadedTriangle(points, shades, points[0] - glm::vec3(0, 1, 0));
                }
            }
        }
    }
}

}  // namespace art
