/*
 * Takes an icon from SVG text to a coverage mask in three steps: ParseIconBody collects the filled
 * paths, Turn rotates their points in place, and RasteriseIcon scales them into a square and
 * merges them. Turn must come before rasterising, as it works in view-box units about the view
 * box's centre.
 */
#include "art/icons/svg_icon.h"

#include <cmath>

#include "art/icons/coverage_rasteriser.h"
#include "art/icons/svg_path_parser.h"

namespace art {
namespace {

// The value of `name="..."` inside one element's text, if present.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    std::size_t at = 0;
    while ((at = element.find(name, at)) != std::string_view::npos) {
        // Without this, a search for "d" would stop inside id="...". The test for '=' likewise
        // keeps "fill" from matching "fill-rule".
        const bool startsWord =
            at > 0 && (element[at - 1] == ' ' || element[at - 1] == '\n' || element[at - 1] == '\t');
        const std::size_t equals = at + name.size();
        if (startsWord && equals + 1 < element.size() && element[equals] == '=' &&
            (element[equals + 1] == '"' || element[equals + 1] == '\'')) {
            const char quote = element[equals + 1];
            const std::size_t end = element.find(quote, equals + 2);
            if (end == std::string_view::npos) return std::nullopt;
            return element.substr(equals + 2, end - equals - 2);
        }
        // Continues past the rejected match, so the loop moves forward each time.
        at = equals;
    }
    return std::nullopt;
}

// Fine enough for the largest cell: a tenth of a pixel at 512 pixels.
constexpr float kTolerance = 0.1f;

}  // namespace

std::optional<std::vector<VectorPath>> ParseIconBody(std::string_view body, std::string* error) {
    std::vector<VectorPath> shapes;
    std::size_t at = 0;
    while ((at = body.find("<path", at)) != std::string_view::npos) {
        const std::size_t end = body.find('>', at);
        if (end == std::string_view::npos) break;
        const std::string_view element = body.substr(at, end - at);
        at = end;
        if (Attribute(element, "fill") == "none") continue;
        const std::optional<std::string_view> data = Attribute(element, "d");
        if (!data) continue;
        std::string reason;
        std::optional<VectorPath> path = ParseSvgPath(*data, kTolerance, &reason);
        // One unreadable path rejects the whole body, so an icon never comes out with parts
        // missing.
        if (!path) {
            if (error != nullptr) *error = reason;
            return std::nullopt;
        }
        if (Attribute(element, "fill-rule") == "evenodd") path->fillRule = FillRule::EvenOdd;
        shapes.push_back(std::move(*path));
    }
    if (shapes.empty()) {
        if (error != nullptr) *error = "the body holds no filled path";
        return std::nullopt;
    }
    return shapes;
}

void Turn(std::vector<VectorPath>& shapes, float degrees) {
    // Leaves the points of unturned icons exactly as parsed.
    if (degrees == 0.0f) return;
    const float radians = glm::radians(degrees);
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const glm::vec2 centre(kIconViewBox / 2.0f);
    for (auto& shape : shapes) {
        for (auto& contour : shape.contours) {
            for (glm::vec2& point : contour) {
                // y points down, so this turns clockwise as the picture is seen.
                const glm::vec2 d = point - centre;
                point = centre + glm::vec2(d.x * cosine - d.y * sine, d.x * sine + d.y * cosine);
            }
        }
    }
}

CoverageMask RasteriseIcon(const std::vector<VectorPath>& shapes, int size, float margin) {
    // The margin is taken off both sides: at size 128 and margin 5 the scale is 118 / 512, and the
    // centre 256 lands on pixel 64.
    const float scale = (static_cast<float>(size) - 2.0f * margin) / kIconViewBox;
    const PathPlacement placement{glm::vec2(scale), glm::vec2(margin)};
    CoverageMask total(size, size);
    for (const VectorPath& shape : shapes) {
        const CoverageMask part = Rasterise(shape, size, size, placement);
        for (std::size_t i = 0; i < total.values.size(); ++i) {
            // Joins coverages as a + b - ab, so two halves give 0.75 and the result never passes
            // 1, whatever the order of the shapes.
            total.values[i] = total.values[i] + part.values[i] - total.values[i] * part.values[i];
        }
    }
    return total;
}

}  // namespace art
