/*
 * Turns a table of pages into the client's scenes and builds a scene when it is loaded.
 * RegisterGalleryPages registers one builder per table row; it runs BuildPage, which lays down the
 * backdrop, then a canvas of widgets if the row has a build function, then the bar of page
 * buttons. A tap on the bar loads another scene by number. Table position, enum value and scene
 * index are that same number, so a new page changes the table, the enum and the count together.
 */
#include "gallery_pages.h"

#include <array>
#include <string>

#include "army_showcase.h"
#include "art/vista/village.h"
#include "city_showcase.h"
#include "diagnostics_page.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "kit_gallery.h"
#include "map_showcase.h"
#include "portrait_gallery.h"
#include "toolkit_effects.h"
#include "toolkit_input.h"
#include "toolkit_messages.h"
#include "toolkit_scroll.h"
#include "toolkit_sound.h"
#include "toolkit_text.h"
#include "toolkit_timers.h"
#include "ui/kit/theme.h"
#include "widget_gallery.h"

namespace gallery {
namespace {

// A null build means the page has no widget canvas, and its rootName is then empty because there
// is no root to find. The name serves as the --page word, the scene's name and the source of the
// button's caption.
struct PageInfo {
    std::string_view name;
    std::string_view rootName;
    void (*build)(engine::Object& canvasRoot);
};

// Rows stand in the order of GalleryPage, since Info indexes by the enum's value: City is 10, so
// its row is the eleventh. A row too many fails to compile, but one too few leaves an empty row at
// the end.
constexpr std::array<PageInfo, kGalleryPageCount> kPages = {{
    {"village", "", nullptr},
    {"widgets", "Widget Page", BuildWidgetGallery},
    {"kit", "Kit Page", BuildKitGallery},
    {"scroll", "Scroll Page", BuildToolkitScrollPage},
    {"text", "Text Page", BuildToolkitTextPage},
    {"effects", "Effects Page", BuildToolkitEffectsPage},
    {"sound", "Sound Page", BuildToolkitSoundPage},
    {"input", "Input Page", BuildToolkitInputPage},
    {"messages", "Messages Page", BuildToolkitMessagesPage},
    {"timers", "Timers Page", BuildToolkitTimersPage},
    {"city", "", nullptr},
    {"portrait", "Portrait Page", BuildPortraitGalleryPage},
    {"army", "", nullptr},
    {"barracks", "", nullptr},
    {"troops", "Troop Portrait Page", BuildTroopPortraitGalleryPage},
    {"map", "", nullptr},
    {"diagnostics", "Diagnostics Page", BuildDiagnosticsPage},
}};

constexpr int kBarRows = 2;
// Rounds up so that no page lacks a cell: 17 pages in 2 rows give (17 + 1) / 2 = 9 columns, nine
// buttons above and eight below.
constexpr int kBarColumns = (kGalleryPageCount + kBarRows - 1) / kBarRows;
constexpr float kBarRowHeight = 110.0f;

const PageInfo& Info(GalleryPage page) { return kPages[static_cast<std::size_t>(page)]; }

// A bar of two rows at every page's foot, below the page: one button a page, loading its scene. Its own canvas
// sorts above the page's, so a popup's backdrop leaves it reachable.
void BuildPageBar(engine::Scene& scene, GalleryPage current) {
    engine::Object& root = scene.CreateRoot("Page Bar");
    engine::MakeCanvas(root, 100);
    engine::Object& bar = engine::MakeColorRect(root, glm::vec4(0.03f, 0.05f, 0.10f, 1.0f), "Bar").Owner();
    auto& rect = engine::RectOf(bar);
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0.0f, kBarRows * kBarRowHeight};
    rect.anchoredPosition = {0.0f, 0.0f};
    for (int i = 0; i < kGalleryPageCount; ++i) {
        const auto page = static_cast<GalleryPage>(i);
        std::string caption(kPages[static_cast<std::size_t>(i)].name);
        // Needs a name that starts with a lower-case ASCII letter: 'v' becomes 'V', but a digit or
        // a capital would turn into some other character.
        caption[0] = static_cast<char>(caption[0] - 'a' + 'A');
        engine::Button& button = engine::MakeButton(
            bar, caption, [page] { engine::GetWorld().LoadScene(static_cast<int>(page)); }, {}, "Page " + caption);
        // Cells fill from the left, upper row first, as fractions of the bar. City, i = 10, gets
        // row 1 and column 1, so top is 0.5 and its anchors run from 1/9 to 2/9 across and from 0
        // to 0.5 up.
        const int row = i / kBarColumns, column = i % kBarColumns;
        const float top = 1.0f - static_cast<float>(row) / kBarRows;
        auto& itemRect = engine::RectOf(button.Owner());
        itemRect.anchorMin = {static_cast<float>(column) / kBarColumns, top - 1.0f / kBarRows};
        itemRect.anchorMax = {static_cast<float>(column + 1) / kBarColumns, top};
        itemRect.sizeDelta = {-10.0f, -8.0f};
        if (auto* face = button.Owner().GetComponent<engine::Image>()) {
            face->color = page == current ? glm::vec4(0.96f, 0.90f, 0.78f, 1.0f) : glm::vec4(0.06f, 0.09f, 0.16f, 1.0f);
        }
        if (auto* label = button.Owner().GetComponentInChildren<engine::Label>(true)) {
            label->style.size = 38.0f;
            label->color = page == current ? glm::vec4(0.22f, 0.16f, 0.10f, 1.0f) : glm::vec4(1.0f, 0.96f, 0.85f, 1.0f);
        }
    }
}

void BuildPage(engine::Scene& scene, GalleryPage page, bool pageBar) {
    if (page == GalleryPage::City) {
        BuildCityShowcase(scene);
    } else if (page == GalleryPage::Army) {
        BuildArmyShowcase(scene);
    } else if (page == GalleryPage::Barracks) {
        BuildBarracksShowcase(scene);
    } else if (page == GalleryPage::Map) {
        BuildMapShowcase(scene);
    } else {
        art::BuildVillage(scene);
    }
    if (Info(page).build != nullptr) {
        engine::Object& root = scene.CreateRoot(std::string(Info(page).rootName));
        engine::MakeCanvas(root);
        engine::Object* area = &root;
        if (pageBar) {
            // The page, laid out for the whole canvas, is drawn a little smaller from the top so that all of it
            // stands above the bar.
            engine::RectTransform& rect = engine::MakeWidget(root, "Page Area");
            rect.Stretch();
            rect.pivot = {0.5f, 1.0f};
            // The bar is 2 x 110 = 220 units high. On a canvas 2200 high, say, the scale would be
            // 0.9, and with the pivot on the top edge the freed tenth lies at the foot, where the
            // bar stands.
            const float scale = 1.0f - kBarRows * kBarRowHeight / kit::theme::kCanvas.y;
            rect.scale = {scale, scale, 1.0f};
            area = &rect.Owner();
        }
        BuildGalleryPageContent(page, *area);
    }
    if (pageBar) BuildPageBar(scene, page);
}

}  // namespace

// The match is exact and minds the case: "troops" gives Troops, "Troops" gives nothing, and the
// caller must handle that empty result.
std::optional<GalleryPage> ParseGalleryPage(std::string_view name) {
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        if (kPages[i].name == name) return static_cast<GalleryPage>(i);
    }
    return std::nullopt;
}

std::string_view GalleryPageName(GalleryPage page) { return Info(page).name; }

std::string_view GalleryPageRootName(GalleryPage page) { return Info(page).rootName; }

void BuildGalleryPageContent(GalleryPage page, engine::Object& canvasRoot) {
    if (Info(page).build != nullptr) Info(page).build(canvasRoot);
}

void RegisterGalleryPages(engine::Engine& engine, engine::Renderer& renderer, bool pageBar) {
    renderer.Light() = art::VillageLight();
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        // The builder runs at a later LoadScene, so it holds the page and the flag by value.
        // Registering loads nothing; the caller picks the first scene.
        const auto page = static_cast<GalleryPage>(i);
        engine.GetWorld().RegisterScene(static_cast<int>(i), std::string(kPages[i].name),
                                        [page, pageBar](engine::Scene& scene) { BuildPage(scene, page, pageBar); });
    }
}

}  // namespace gallery
