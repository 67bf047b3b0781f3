// The icon shapes: SVG path data into polygons, and polygons into anti-aliased coverage.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

#include "art/icons/coverage_rasteriser.h"
#include "art/icons/svg_icon.h"
#include "art/icons/svg_path_parser.h"

namespace {

using art::CoverageMask;
using art::VectorPath;

VectorPath Parse(std::string_view data) {
    std::string error;
    std::optional<VectorPath> path = art::ParseSvgPath(data, 0.01f, &error);
    EXPECT_TRUE(path) << data << ": " << error;
    return path.value_or(VectorPath{});
}

float Covered(const CoverageMask& mask) { return std::accumulate(mask.values.begin(), mask.values.end(), 0.0f); }
float Covered(const VectorPath& path, int size = 110) { return Covered(art::Rasterise(path, size, size)); }

TEST(SvgPath, EveryCommandFormDrawsTheSameShapes) {
    constexpr float kCircle = std::numbers::pi_v<float> * 40.0f * 40.0f;
    struct Case {
        const char* data;
        float area;
    } cases[] = {
        {"M10 10 L90 10 L90 60 L10 60 Z", 4000},
        {"m10 10 l80 0 l0 50 l-80 0 z", 4000},
        {"M10,10H90V60H10z", 4000},
        {"M10 10h80v50h-80z", 4000},
        {"M10 10 90 10 90 60 10 60z", 4000},          // pairs after a move are lines
        {"m10 10 80 0 0 50-80 0z", 4000},             // and relative after a relative move
        {"M1e1 1E1h8e1v.5e2H10Z", 4000},              // exponents and a bare fraction
        {"M10 10h80v50h-80zm0 60h20v20h-20z", 4400},  // a second contour starts where the first closed
        {"M50 10A40 40 0 1 1 50 90A40 40 0 1 1 50 10Z", kCircle},
        {"M10 50a40 40 0 1 0 80 0a40 40 0 1 0-80 0z", kCircle},
        {"M10 50a40,40,0,1,0,80,0a40 40 0 10-80 0z", kCircle},                // flags that touch the next number
        {"M5 50A1 1 0 0 1 95 50Z", std::numbers::pi_v<float> * 45 * 45 / 2},  // radii too small grow to fit
        {"M50 5A45 20 90 1 1 50 95A45 20 90 1 1 50 5", std::numbers::pi_v<float> * 45 * 20},  // an upright ellipse
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Covered(Parse(c.data)), c.area, c.area * 0.004f) << c.data;
    }
}

TEST(SvgPath, ShorthandCurvesReflectTheLastControlPoint) {
    const VectorPath smooth = Parse("M10 50 C10 10 50 10 50 50 S90 90 90 50 Z");
    const VectorPath spelled = Parse("M10 50 C10 10 50 10 50 50 C50 90 90 90 90 50 Z");
    const VectorPath quadSmooth = Parse("M10 50 Q30 10 50 50 T90 50 Z");
    const VectorPath quadSpelled = Parse("M10 50 Q30 10 50 50 Q70 90 90 50 Z");
    ASSERT_EQ(smooth.contours.size(), 1u);
    EXPECT_EQ(smooth.contours[0], spelled.contours[0]);
    EXPECT_EQ(quadSmooth.contours[0], quadSpelled.contours[0]);
    // An S after a line has no control point to reflect: its first control point is the current point.
    EXPECT_EQ(Parse("M10 10 L50 50 S90 10 90 50").contours[0], Parse("M10 10 L50 50 C50 50 90 10 90 50").contours[0]);
}

TEST(SvgPath, CurvesStayWithinTheTolerance) {
    std::string error;
    const auto coarse = art::ParseSvgPath("M0 0 A100 100 0 0 1 200 0", 0.5f, &error);
    ASSERT_TRUE(coarse) << error;
    for (const glm::vec2 point : coarse->contours[0]) {
        EXPECT_NEAR(std::hypot(point.x - 100.0f, point.y), 100.0f, 0.01f);  // vertices lie on the circle
    }
    const auto& points = coarse->contours[0];
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 middle = (points[i] + points[i - 1]) * 0.5f;
        EXPECT_GT(std::hypot(middle.x - 100.0f, middle.y), 99.5f - 1e-3f);  // chords sag at most the tolerance
    }
}

TEST(SvgPath, MalformedDataIsRefusedWithAReason) {
    for (const char* data : {"L10 10", "10 10", "M10", "M10 10 L", "M0 0 X5 5", "M0 0 A10 10 0 2 0 5 5",
                             "M0 0 L1e999 0", "M0 0 L5 5 Z 3 3", "M0 0 L--5 5"}) {
        std::string error;
        EXPECT_FALSE(art::ParseSvgPath(data, 0.1f, &error)) << data;
        EXPECT_NE(error.find("offset"), std::string::npos) << data;
    }
    EXPECT_TRUE(art::ParseSvgPath("", 0.1f)->Empty());
}

TEST(Rasteriser, HolesFollowTheFillRule) {
    constexpr const char* kSameWay = "M10 10h80v80h-80z M30 30h40v40h-40z";
    constexpr const char* kOtherWay = "M10 10h80v80h-80z M30 30v40h40v-40z";
    VectorPath sameWay = Parse(kSameWay);
    EXPECT_NEAR(Covered(sameWay), 6400, 1);  // non-zero: the inner square winds the same way and stays filled
    sameWay.fillRule = art::FillRule::EvenOdd;
    EXPECT_NEAR(Covered(sameWay), 6400 - 1600, 1);
    const VectorPath otherWay = Parse(kOtherWay);
    const CoverageMask mask = art::Rasterise(otherWay, 100, 100);
    EXPECT_NEAR(Covered(mask), 4800, 1);
    EXPECT_EQ(mask.At(50, 50), 0.0f);
    EXPECT_EQ(mask.At(20, 50), 1.0f);
}

TEST(Rasteriser, EdgesAreAntiAliasedByArea) {
    const CoverageMask mask = art::Rasterise(Parse("M2.5 2.25H7.5V8H2.5Z"), 10, 10);
    EXPECT_FLOAT_EQ(mask.At(2, 5), 0.5f);  // half the pixel across
    EXPECT_FLOAT_EQ(mask.At(4, 5), 1.0f);
    EXPECT_NEAR(mask.At(4, 2), 0.75f, 1.0f / 16);  // a quarter above the top edge, within a sub-row
    EXPECT_EQ(mask.At(8, 5), 0.0f);
    // A slanted edge: a triangle's coverage adds up to its area, and no pixel exceeds 1.
    const CoverageMask triangle = art::Rasterise(Parse("M0 0L20 3L7 19Z"), 20, 20);
    EXPECT_NEAR(Covered(triangle), 0.5f * std::abs(20 * 19 - 3 * 7), 0.5f);
    for (float value : triangle.values) EXPECT_LE(value, 1.0f);
    // Shapes reaching past the mask are cut at its edges, not wrapped.
    EXPECT_NEAR(Covered(art::Rasterise(Parse("M-50 -50H5V5H-50Z"), 10, 10)), 25, 0.01f);
}

TEST(IconBody, ReadsEveryFilledPathWithItsRule) {
    std::string error;
    const auto shapes =
        art::ParseIconBody(R"(<path fill="currentColor" d="M0 0h10v10H0z"/><path fill="none" d="M0 0h5v5z"/>)"
                           R"(<path fill-rule="evenodd" d="M20 20h10v10h-10z"/>)",
                           &error);
    ASSERT_TRUE(shapes) << error;
    ASSERT_EQ(shapes->size(), 2u);
    EXPECT_EQ((*shapes)[0].fillRule, art::FillRule::NonZero);
    EXPECT_EQ((*shapes)[1].fillRule, art::FillRule::EvenOdd);
    EXPECT_FALSE(art::ParseIconBody(R"(<path d="M0 0 Q"/>)", &error));
    EXPECT_FALSE(art::ParseIconBody("<g></g>", &error));
}

TEST(IconBody, TurningMovesTheShapeClockwise) {
    auto shapes = art::ParseIconBody(R"(<path d="M0 0H512V100H0Z"/>)").value();  // a bar along the top
    art::Turn(shapes, 90.0f);
    const CoverageMask mask = art::RasteriseIcon(shapes, 64, 0.0f);
    EXPECT_EQ(mask.At(60, 32), 1.0f);  // now down the right side
    EXPECT_EQ(mask.At(3, 32), 0.0f);
}

}  // namespace
