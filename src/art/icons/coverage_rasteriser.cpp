/*
 * Turns vector outlines into per-pixel coverage and can grow the result into an outline mask.
 * Rasterise walks down the picture in sub-rows, finds where the path's edges cross each one, and
 * adds the spans between crossings that lie inside the shape. Coverage is exact across a row and
 * sampled down it, in steps of one sixteenth. Dilate works on a finished mask and needs no path.
 */
#include "art/icons/coverage_rasteriser.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int kSubRows = 16;

struct Edge {
    float yTop;     // smaller y
    float yBottom;  // larger y
    float xAtTop;
    float slope;  // dx per dy
    int winding;  // +1 going down, -1 going up
};

struct Crossing {
    float x;
    int winding;
};

std::vector<Edge> EdgesOf(const VectorPath& path, const PathPlacement& placement) {
    std::vector<Edge> edges;
    for (const auto& contour : path.contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const glm::vec2 a = contour[i] * placement.scale + placement.offset;
            // The modulo joins the last point to the first, so each contour is treated as closed.
            const glm::vec2 b = contour[(i + 1) % contour.size()] * placement.scale + placement.offset;
            if (a.y == b.y) continue;  // horizontal edges cross no sub-row
            const bool down = a.y < b.y;
            const glm::vec2 top = down ? a : b;
            const glm::vec2 bottom = down ? b : a;
            edges.push_back({top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y), down ? 1 : -1});
        }
    }
    // Sorted by upper end so that Rasterise can take in edges with an index that only moves
    // forward.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.yTop < r.yTop; });
    return edges;
}

// Adds the span [from, to) of one sub-row to the row's coverage, exactly per pixel.
void AddSpan(std::vector<float>& row, float from, float to, float weight) {
    const float width = static_cast<float>(row.size());
    // Cuts off what lies beside the picture. A span wholly outside shrinks to nothing and is
    // dropped below.
    from = std::clamp(from, 0.0f, width);
    to = std::clamp(to, 0.0f, width);
    if (to <= from) return;
    const int first = static_cast<int>(from);
    // A span that ends at the right border has `to` equal to the width, one past the last pixel,
    // hence the min.
    const int last = std::min(static_cast<int>(to), static_cast<int>(row.size()) - 1);
    if (first == last) {
        row[first] += (to - from) * weight;
        return;
    }
    // The end pixels get only the part that is covered: from 1.25 to 3.5, pixel 1 gets 0.75, pixel
    // 2 a full 1 and pixel 3 0.5, each times the weight.
    row[first] += (static_cast<float>(first + 1) - from) * weight;
    for (int x = first + 1; x < last; ++x) row[x] += weight;
    row[last] += (to - static_cast<float>(last)) * weight;
}

}  // namespace

CoverageMask Rasterise(const VectorPath& path, int width, int height, const PathPlacement& placement) {
    CoverageMask mask(width, height);
    if (width <= 0 || height <= 0) return mask;
    const std::vector<Edge> edges = EdgesOf(path, placement);
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    std::vector<float> row(static_cast<std::size_t>(width));
    std::size_t nextEdge = 0;
    const float weight = 1.0f / kSubRows;

    for (int y = 0; y < height; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        bool touched = false;
        for (int sub = 0; sub < kSubRows; ++sub) {
            // The middle of the sub-row: for y = 3 the samples run from 3.03125 to 3.96875.
            const float sampleY = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) / kSubRows;
            while (nextEdge < edges.size() && edges[nextEdge].yTop <= sampleY) active.push_back(&edges[nextEdge++]);
            // An edge counts from its top up to but not including its bottom, so where two edges
            // meet on a sample line the point is not counted twice. This also clears edges that
            // end above the picture.
            std::erase_if(active, [sampleY](const Edge* edge) { return edge->yBottom <= sampleY; });
            crossings.clear();
            for (const Edge* edge : active) {
                if (edge->yTop > sampleY) continue;
                crossings.push_back({edge->xAtTop + (sampleY - edge->yTop) * edge->slope, edge->winding});
            }
            if (crossings.empty()) continue;
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            // Stops one short because each span needs a right end; past the last crossing a closed
            // path is always outside.
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].winding;
                // Where two contours of the same direction overlap the winding is 2: even-odd
                // leaves a hole there, the other rule fills it.
                const bool inside = path.fillRule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
                if (inside) {
                    AddSpan(row, crossings[i].x, crossings[i + 1].x, weight);
                    touched = true;
                }
            }
        }
        if (!touched) continue;
        // The spans of a sub-row do not overlap, so the sum goes over 1 by rounding at most.
        for (int x = 0; x < width; ++x) mask(x, y) = std::min(row[x], 1.0f);
    }
    return mask;
}

CoverageMask Dilate(const CoverageMask& mask, float radius) {
    if (radius <= 0.0f) return mask;
    CoverageMask grown(mask.width, mask.height);
    // The furthest whole pixel that can still have a weight above zero.
    const int reach = static_cast<int>(std::ceil(radius + 0.5f));
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            // Full weight up to half a pixel short of the radius, then falling to zero over one
            // pixel. For radius 2, distance 1 weighs 1, distance 2 weighs 0.5 and distance 3
            // nothing.
            const float weight = std::clamp(radius + 0.5f - distance, 0.0f, 1.0f);
            if (weight > 0.0f) taps.push_back({dx, dy, weight});
        }
    }
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            float best = 0.0f;
            // The strongest tap wins; a sum would make the edge thicker wherever many covered
            // pixels are near. Taps outside the mask read as 0, and the result has the mask's
            // size, so a shape needs an empty margin of about the radius or its outline is cut
            // off.
            for (const Tap& tap : taps) best = std::max(best, mask.At(x + tap.dx, y + tap.dy) * tap.weight);
            grown(x, y) = best;
        }
    }
    return grown;
}

}  // namespace art
