// Opens every registered screen at three phone shapes and holds it to the recipes: no text overflows its
// rectangle or overlaps another, every control is on screen with a touch area of at least 132 x 132 canvas
// units (a full-width row may be 92 high), and the back key or a back button leads away. The game's screens
// are reached by taps from a fresh start, the kit's pages on the gallery. VH_SWEEP_PICTURES=DIR writes a
// picture of each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include <fmt/format.h>

#include "app/client/client_host.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_system.h"
#include "engine/widgets/widget_factory.h"
#include "support/gallery_content.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/screen_registry.h"

namespace {

using support::PixelRect;
using ::testing::HasSubstr;

struct Shape {
    const char* name;
    glm::ivec2 size;
};
constexpr Shape kShapes[] = {{"16x9", {720, 1280}}, {"20x9", {720, 1600}}, {"4x3", {960, 1280}}};

bool Overlap(const PixelRect& a, const PixelRect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 2.0f && h > 2.0f;
}

std::string Fingerprint(support::Player& player) {
    std::string all;
    for (const std::string& text : player.Texts()) all += text + "\n";
    return all;
}

// Under a popup's backdrop or another screen: the topmost widget at its middle is a face (not text) that isn't
// its own.
bool Covered(support::Player& player, const support::ScreenText& text) {
    engine::UiHit top;
    if (!player.Host().Ui().RaycastTop(text.rect.Center(), top) || top.object == nullptr) return false;
    if (top.object->GetComponent<engine::Label>() != nullptr) return false;
    return top.object != text.object && !text.object->IsChildOf(*top.object);
}

std::vector<std::string> Problems(support::Player& player, glm::ivec2 size) {
    std::vector<std::string> problems;
    player.DrawFrame();
    support::ScreenContents screen = player.Look();
    std::erase_if(screen.texts, [&](const support::ScreenText& text) { return Covered(player, text); });
    const float units = 1.0f / screen.canvasScale.x;  // canvas units per pixel
    for (std::size_t i = 0; i < screen.texts.size(); ++i) {
        const support::ScreenText& text = screen.texts[i];
        if (text.overflows) {
            problems.push_back(fmt::format("text '{}' ({:.0f} x {:.0f} px) overflows its rectangle ({:.0f} x {:.0f})",
                                           text.text, text.ink.width, text.ink.height, text.full.width,
                                           text.full.height));
        }
        for (std::size_t j = i + 1; j < screen.texts.size(); ++j) {
            const support::ScreenText& other = screen.texts[j];
            // Another screen or popup lies over or under it; an engraved caption draws its text twice.
            if (text.screen != other.screen || text.text == other.text) continue;
            if (text.object->IsChildOf(*other.object) || other.object->IsChildOf(*text.object)) continue;
            if (Overlap(text.ink, other.ink) && Overlap(text.rect, other.rect)) {
                problems.push_back(fmt::format("text '{}' overlaps '{}'", text.text, other.text));
            }
        }
    }
    for (const support::ScreenControl& control : screen.controls) {
        if (control.list != nullptr) continue;  // rows scroll: their place on screen is the list's
        const PixelRect& r = control.full;
        if (r.x < -1 || r.y < -1 || r.x + r.width > size.x + 1 || r.y + r.height > size.y + 1) {
            problems.push_back(fmt::format("{} '{}' lies partly off screen", control.kind, control.name));
        }
        const float width = r.width * units, height = r.height * units;
        // Full width is the reference canvas's: a wider screen (4:3) only adds room at the sides.
        const float across = std::min(static_cast<float>(size.x) * units, 1080.0f);
        const bool fullWidthRow = width >= 0.8f * across && height >= 92.0f - 0.5f;
        if (!fullWidthRow && (width < 132.0f - 0.5f || height < 132.0f - 0.5f)) {
            problems.push_back(fmt::format("{} '{}' is {:.0f} x {:.0f}, under 132 x 132", control.kind,
                                           control.name.empty() ? control.caption : control.name, width, height));
        }
    }
    return problems;
}

// The checks themselves, on a screen made to break each rule once (and a full-width row, which may be 92 high).
TEST(ScreenSweep, FindsOverflowOverlapSmallAndOffScreenControls) {
    auto content = [](app::ClientHost& host) {
        host.Engine().GetWorld().RegisterScene(0, "broken", [](engine::Scene& scene) {
            engine::Object& root = scene.CreateRoot("Screen");
            engine::MakeCanvas(root);
            auto place = [](engine::Component& widget, glm::vec2 size, glm::vec2 at) {
                engine::RectOf(widget.Owner()).Place({0.5f, 0.5f}, size, at);
            };
            place(engine::MakeLabel(root, "A caption far too long for its little box", {}, glm::vec4(1.0f), "Long"),
                  {200, 50}, {0, 700});
            place(engine::MakeLabel(root, "First words", {}, glm::vec4(1.0f), "First"), {500, 60}, {0, 400});
            place(engine::MakeLabel(root, "Second words", {}, glm::vec4(1.0f), "Second"), {500, 60}, {40, 410});
            place(engine::MakeButton(root, "", {}, {}, "Tiny"), {100, 100}, {0, 0});
            place(engine::MakeButton(root, "", {}, {}, "Outside"), {300, 150}, {500, -300});
            place(engine::MakeButton(root, "", {}, {}, "Row"), {1080, 92}, {0, -600});
        });
        host.Engine().GetWorld().LoadScene(0);
    };
    support::Player player({.content = content});
    const std::vector<std::string> problems = Problems(player, {720, 1280});
    EXPECT_THAT(problems, ::testing::UnorderedElementsAre(
                              HasSubstr("'A caption far too long"), HasSubstr("'First words' overlaps"),
                              HasSubstr("'Tiny' is 100 x 100"), HasSubstr("'Outside' lies partly off screen")));
}

// Holds the open screen to the rules, writes its picture when asked, and checks that it has a way back: the back
// key or a button called back changes what is shown.
void Sweep(support::Player& player, const support::RegisteredScreen& screen, const Shape& shape, const char* pictures) {
    SCOPED_TRACE(fmt::format("{} at {}", screen.name, shape.name));
    try {
        screen.open(player);
    } catch (const support::DriverError& error) {
        ADD_FAILURE() << "could not open the screen: " << error.what();
        return;
    }
    player.Settle();  // past every opening animation
    if (pictures != nullptr) {
        player.Shot(std::filesystem::path(pictures) / fmt::format("{}_{}.png", screen.name, shape.name));
    }
    // A landscape screen turns the window: hold it to the shape it has now.
    for (const std::string& problem : Problems(player, player.Host().ScreenSize())) ADD_FAILURE() << problem;
    const std::string before = Fingerprint(player);
    player.Back();
    std::string backButton = "not tried";
    if (Fingerprint(player) == before) {
        try {
            player.Tap("Back");
            backButton = "tapped";
        } catch (const support::DriverError& error) {
            backButton = error.what();
        }
    }
    EXPECT_TRUE(Fingerprint(player) != before)
        << "no way back: the back key changed nothing, and the Back button: " << backButton;
}

// One case for each screen at each shape, so that the runner spreads them over its jobs.
struct SweepCase {
    std::size_t screen;
    const Shape* shape;
};

void PrintTo(const SweepCase& sweep, std::ostream* out) {
    *out << support::RegisteredScreens()[sweep.screen].name << " at " << sweep.shape->name;
}

std::vector<SweepCase> SweepCases() {
    std::vector<SweepCase> cases;
    for (const Shape& shape : kShapes) {
        for (std::size_t i = 0; i < support::RegisteredScreens().size(); ++i) cases.push_back({i, &shape});
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<SweepCase>& info) {
    std::string name = support::RegisteredScreens()[info.param.screen].name + "_" + info.param.shape->name;
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
    }
    return name;
}

class EveryScreen : public ::testing::TestWithParam<SweepCase> {};

TEST_P(EveryScreen, FitsItsShapeAndHasAWayBack) {
    const char* pictures = std::getenv("VH_SWEEP_PICTURES");
    if (pictures != nullptr) std::filesystem::create_directories(pictures);
    const support::RegisteredScreen& screen = support::RegisteredScreens()[GetParam().screen];
    const Shape& shape = *GetParam().shape;
    if (screen.client == support::ScreenClient::Gallery) {
        support::Player gallery({.size = shape.size, .content = support::GalleryContent("kit", false)});
        Sweep(gallery, screen, shape, pictures);
    } else {
        // A fresh server for each: a way back tried on one screen leaves nothing behind for the next.
        support::LocalServer server;
        support::Player player({.serverUrl = server.Url(), .serverControl = true, .size = shape.size});
        Sweep(player, screen, shape, pictures);
    }
    EXPECT_EQ(engine::FaultCount(), 0);
}

// The screens register themselves as the binary starts; the cases are drawn up once they all have.
INSTANTIATE_TEST_SUITE_P(ScreenSweep, EveryScreen, ::testing::ValuesIn(SweepCases()), CaseName);

}  // namespace
