/*
 * Turns SVG path text into flattened polygons in one forward pass. `ParseSvgPath` runs a `Parser`,
 * whose `Run` loop picks the command letter and hands the arguments to `RunCommand`; that adds
 * points to the open contour, and `CloseContour` moves the finished contour into the path. The
 * current point, the subpath's start and the last control point carry over from one command to the
 * next, so relative and smooth commands depend on the state being updated in order. Readers return
 * false through `Fail`, which stops the run, and the path is taken out only after a run that
 * succeeded.
 */
#include "art/icons/svg_path_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace art {
namespace {

float Length(glm::vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Segments enough for a curve whose control polygon bends by `bend` (the largest second difference).
int SegmentsFor(float bend, float factor, float tolerance) {
    // The gap between curve and chord shrinks with the square of the segment count, hence the
    // root. The factor is an eighth of the second derivative per unit of bend: 6/8 for a cubic,
    // 2/8 for a quadratic. A cubic with bend 100 at tolerance 0.25 gives sqrt(300) = 17.3, so 18
    // segments.
    const float n = std::ceil(std::sqrt(factor * bend / tolerance));
    // At least one segment, so that the end point is always emitted; 256 bounds the points one
    // curve can add.
    return std::clamp(static_cast<int>(n), 1, 256);
}

class Parser {
public:
    // The floor on the tolerance keeps the division in `SegmentsFor` away from zero.
    Parser(std::string_view data, float tolerance) : data_(data), tolerance_(std::max(tolerance, 1e-4f)) {}

    // `command` outlives its letter, so further arguments without a letter repeat it: "L1 1 2 2"
    // draws two lines.
    bool Run() {
        SkipSeparators();
        char command = 0;
        while (position_ < data_.size()) {
            const char next = data_[position_];
            if (std::isalpha(static_cast<unsigned char>(next))) {
                if (command == 0 && next != 'M' && next != 'm') return Fail("the path does not start with a move");
                command = next;
                ++position_;
            } else if (command == 0) {
                // A close takes no arguments, so repeating it would leave `position_` where it is
                // and the loop would never end.
                return Fail("the path does not start with a command");
            } else if (command == 'z' || command == 'Z') {
                return Fail("numbers after a close command");
            }
            // After a move, further coordinate pairs are lines.
            if (!RunCommand(command)) return false;
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
            SkipSeparators();
        }
        // A last subpath without a `Z` is kept too, since a filled contour is closed implicitly.
        CloseContour();
        return true;
    }

    // Moves the result out, so call it once, after `Run` has returned true.
    VectorPath TakePath() { return std::move(path_); }
    const std::string& Error() const { return error_; }

private:
    bool RunCommand(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        // Absolute commands get a zero base, so the same `base + p` serves both forms. It is taken
        // before the command moves `current_`, so all points of one relative curve count from the
        // curve's start.
        const glm::vec2 base = relative ? current_ : glm::vec2(0.0f);
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        switch (upper) {
            case 'M': {
                glm::vec2 p;
                if (!Point(p)) return false;
                // Ends the previous subpath before the new start is stored; two moves in a row
                // leave a one-point contour, which is dropped here.
                CloseContour();
                current_ = start_ = base + p;
                contour_.push_back(current_);
                break;
            }
            case 'L': {
                glm::vec2 p;
                if (!Point(p)) return false;
                LineTo(base + p);
                break;
            }
            case 'H': {
                float x;
                if (!Number(x)) return false;
                LineTo({relative ? current_.x + x : x, current_.y});
                break;
            }
            case 'V': {
                float y;
                if (!Number(y)) return false;
                LineTo({current_.x, relative ? current_.y + y : y});
                break;
            }
            case 'C': {
                glm::vec2 c1, c2, p;
                if (!Point(c1) || !Point(c2) || !Point(p)) return false;
                CubicTo(base + c1, base + c2, base + p);
                break;
            }
            case 'S': {
                glm::vec2 c2, p;
                if (!Point(c2) || !Point(p)) return false;
                // The smooth form mirrors the previous control point through the current point: at
                // (10, 10) with the last control at (8, 6), the new one is (12, 14). Without a
                // cubic just before, the control is the current point itself.
                const glm::vec2 c1 = lastWasCubic_ ? 2.0f * current_ - lastControl_ : current_;
                CubicTo(c1, base + c2, base + p);
                break;
            }
            case 'Q': {
                glm::vec2 c, p;
                if (!Point(c) || !Point(p)) return false;
                QuadTo(base + c, base + p);
                break;
            }
            case 'T': {
                glm::vec2 p;
                if (!Point(p)) return false;
                const glm::vec2 c = lastWasQuad_ ? 2.0f * current_ - lastControl_ : current_;
                QuadTo(c, base + p);
                break;
            }
            case 'A': {
                float rx, ry, angle;
                bool large, sweep;
                glm::vec2 p;
                if (!Number(rx) || !Number(ry) || !Number(angle) || !Flag(large) || !Flag(sweep) || !Point(p)) {
                    return false;
                }
                ArcTo(std::abs(rx), std::abs(ry), angle, large, sweep, base + p);
                break;
            }
            case 'Z':
                // After a close the pen returns to the subpath's start, and a following relative
                // command counts from there. With no open contour the position stays as it is.
                if (!contour_.empty()) {
                    CloseContour();
                    current_ = start_;
                }
                lastWasCubic_ = lastWasQuad_ = false;
                return true;
            default:
                return Fail(std::string("unknown command '") + command + "'");
        }
        // Both curve kinds share `lastControl_`, so each command clears the flag of the kind it is
        // not; otherwise a `T` after a `C` would mirror a cubic's control point.
        if (upper != 'C' && upper != 'S') lastWasCubic_ = false;
        if (upper != 'Q' && upper != 'T') lastWasQuad_ = false;
        return true;
    }

    // Drawing may go on after a `Z` without a new move; the contour then begins at the current
    // point, which the close set to the old start.
    void EnsureContour() {
        if (contour_.empty()) contour_.push_back(current_);
    }
    void LineTo(glm::vec2 p) {
        EnsureContour();
        contour_.push_back(p);
        current_ = p;
    }
    void CubicTo(glm::vec2 c1, glm::vec2 c2, glm::vec2 p) {
        EnsureContour();
        const glm::vec2 p0 = current_;
        const float bend = std::max(Length(p0 - 2.0f * c1 + c2), Length(c1 - 2.0f * c2 + p));
        const int n = SegmentsFor(bend, 0.75f, tolerance_);
        // Starts at 1 because the curve's first point is already in the contour; at i = n, u is 0
        // and the point is exactly `p`.
        for (int i = 1; i <= n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            const float u = 1.0f - t;
            contour_.push_back(u * u * u * p0 + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * p);
        }
        current_ = p;
        lastControl_ = c2;
        lastWasCubic_ = true;
    }
    void QuadTo(glm::vec2 c, glm::vec2 p) {
        EnsureContour();
        const glm::vec2 p0 = current_;
        const int n = SegmentsFor(Length(p0 - 2.0f * c + p), 0.25f, tolerance_);
        for (int i = 1; i <= n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            const float u = 1.0f - t;
            contour_.push_back(u * u * p0 + 2.0f * u * t * c + t * t * p);
        }
        current_ = p;
        lastControl_ = c;
        lastWasQuad_ = true;
    }
    // The endpoint form of an elliptical arc, turned into its centre form and flattened.
    void ArcTo(float rx, float ry, float angleDegrees, bool large, bool sweep, glm::vec2 p) {
        const glm::vec2 p0 = current_;
        if (rx < 1e-6f || ry < 1e-6f || Length(p - p0) < 1e-6f) {
            LineTo(p);  // a degenerate arc is a straight line
            return;
        }
        EnsureContour();
        const double phi = angleDegrees * std::numbers::pi / 180.0;
        const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        const double dx = (p0.x - p.x) / 2.0, dy = (p0.y - p.y) / 2.0;
        // Half the chord, turned into the ellipse's own axes; the centre is worked out in that
        // frame and turned back below.
        const double x1 = cosPhi * dx + sinPhi * dy, y1 = -sinPhi * dx + cosPhi * dy;
        double a = rx, b = ry;
        const double lambda = (x1 * x1) / (a * a) + (y1 * y1) / (b * b);
        if (lambda > 1.0) {  // radii too small to reach: scale them up just enough
            a *= std::sqrt(lambda);
            b *= std::sqrt(lambda);
        }
        const double numerator = a * a * b * b - a * a * y1 * y1 - b * b * x1 * x1;
        const double denominator = a * a * y1 * y1 + b * b * x1 * x1;
        // After the radii are scaled up the numerator is about zero and rounding can make it
        // negative; the clamp keeps the root real. The denominator is above zero because equal end
        // points and tiny radii returned earlier.
        double factor = std::sqrt(std::max(0.0, numerator / denominator));
        // Two ellipses of these radii pass through both ends; the flags choose between their
        // centres.
        if (large == sweep) factor = -factor;
        const double cx1 = factor * a * y1 / b, cy1 = -factor * b * x1 / a;
        const double cx = cosPhi * cx1 - sinPhi * cy1 + (p0.x + p.x) / 2.0;
        const double cy = sinPhi * cx1 + cosPhi * cy1 + (p0.y + p.y) / 2.0;
        auto angleOf = [](double ux, double uy) { return std::atan2(uy, ux); };
        const double theta = angleOf((x1 - cx1) / a, (y1 - cy1) / b);
        double delta = angleOf((-x1 - cx1) / a, (-y1 - cy1) / b) - theta;
        // The difference of two `atan2` angles may go the wrong way round. With sweep set, from
        // 170 to -170 degrees gives -340, and a full turn more makes it 20.
        if (sweep && delta < 0) delta += 2.0 * std::numbers::pi;
        if (!sweep && delta > 0) delta -= 2.0 * std::numbers::pi;
        // Chord error of a circle of radius r over a step s is r(1 - cos(s/2)).
        const double radius = std::max(a, b);
        // The larger radius is enough for an ellipse, which is that circle squashed along one
        // axis. For radius 10 and tolerance 0.1 the step is 0.283 rad, so a half circle takes 12
        // segments.
        const double step = 2.0 * std::acos(std::clamp(1.0 - tolerance_ / radius, -1.0, 1.0));
        const int n = std::clamp(static_cast<int>(std::ceil(std::abs(delta) / std::max(step, 1e-3))), 1, 512);
        for (int i = 1; i < n; ++i) {
            const double t = theta + delta * i / n;
            const double ex = a * std::cos(t), ey = b * std::sin(t);
            contour_.push_back({static_cast<float>(cosPhi * ex - sinPhi * ey + cx),
                                static_cast<float>(sinPhi * ex + cosPhi * ey + cy)});
        }
        contour_.push_back(p);  // end exactly where the path says
        current_ = p;
    }

    // Fewer than three points enclose no area and are dropped. The `clear` also puts the
    // moved-from vector back into a known empty state, which `EnsureContour` and `Z` test for.
    void CloseContour() {
        if (contour_.size() >= 3) path_.contours.push_back(std::move(contour_));
        contour_.clear();
    }

    void SkipSeparators() {
        while (position_ < data_.size() &&
               (std::isspace(static_cast<unsigned char>(data_[position_])) || data_[position_] == ',')) {
            ++position_;
        }
    }
    bool Number(float& out) {
        SkipSeparators();
        // std::from_chars takes no leading '+'; "1.5.5" is two numbers, which from_chars already stops at.
        std::size_t at = position_;
        if (at < data_.size() && data_[at] == '+') ++at;
        const char* begin = data_.data() + at;
        const char* end = data_.data() + data_.size();
        const auto [next, problem] = std::from_chars(begin, end, out);
        // `from_chars` also accepts "inf" and "nan", which the finite test turns away. `position_`
        // has not moved past the number yet, so the reported offset is where it should begin.
        if (problem != std::errc() || !std::isfinite(out)) return Fail("a number was expected");
        position_ = static_cast<std::size_t>(next - data_.data());
        return true;
    }
    // Arc flags are single digits and may touch what follows ("a5 5 0 011 1").
    bool Flag(bool& out) {
        SkipSeparators();
        if (position_ >= data_.size() || (data_[position_] != '0' && data_[position_] != '1')) {
            return Fail("an arc flag (0 or 1) was expected");
        }
        out = data_[position_++] == '1';
        return true;
    }
    bool Point(glm::vec2& out) { return Number(out.x) && Number(out.y); }
    // Returns false so that a reader can report and give up in one statement.
    bool Fail(const std::string& reason) {
        error_ = reason + " at offset " + std::to_string(position_);
        return false;
    }

    std::string_view data_;
    float tolerance_;
    std::size_t position_ = 0;
    VectorPath path_;
    // The open subpath, flattened; empty means none is open.
    std::vector<glm::vec2> contour_;
    glm::vec2 current_{0.0f};
    glm::vec2 start_{0.0f};
    // An absolute point, meaningful only while one of the two flags below is set.
    glm::vec2 lastControl_{0.0f};
    bool lastWasCubic_ = false;
    bool lastWasQuad_ = false;
    std::string error_;
};

}  // namespace

// On success `error` is left untouched, and the fill rule keeps its default, as the path data does
// not carry one.
std::optional<VectorPath> ParseSvgPath(std::string_view data, float tolerance, std::string* error) {
    Parser parser(data, tolerance);
    if (!parser.Run()) {
        if (error != nullptr) *error = parser.Error();
        return std::nullopt;
    }
    return parser.TakePath();
}

}  // namespace art
