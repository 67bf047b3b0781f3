#include "gallery_pages.h"

#include <array>
#include <string>

#include "art/vista/village.h"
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
#include "widget_gallery.h"

namespace gallery {
namespace {

constexpr std::array<std::string_view, 3> kNames = {"village", "widgets", "kit"};

// A thin bar above every page: one button a page, loading its scene. Its own canvas sorts above the page's.
void BuildPageBar(engine::Scene& scene, GalleryPage current) {
    engine::Object& root = scene.CreateRoot("Page Bar");
    engine::MakeCanvas(root, 100);
    engine::Object& bar = root.AddChild("Bar");
    auto& rect = bar.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0.0f, 140.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    for (int i = 0; i < static_cast<int>(kNames.size()); ++i) {
        const auto page = static_cast<GalleryPage>(i);
        std::string caption(kNames[static_cast<std::size_t>(i)]);
        caption[0] = static_cast<char>(caption[0] - 'a' + 'A');
        engine::Button& button = engine::MakeButton(
            bar, caption, [page] { engine::GetWorld().LoadScene(static_cast<int>(page)); }, {}, "Page " + caption);
        auto& itemRect = engine::RectOf(button.Owner());
        itemRect.anchorMin = {static_cast<float>(i) / 3.0f, 0.0f};
        itemRect.anchorMax = {static_cast<float>(i + 1) / 3.0f, 1.0f};
        itemRect.sizeDelta = {-12.0f, -8.0f};
        if (auto* face = button.Owner().GetComponent<engine::Image>()) {
            face->color =
                page == current ? glm::vec4(0.96f, 0.90f, 0.78f, 0.95f) : glm::vec4(0.06f, 0.09f, 0.16f, 0.85f);
        }
        if (auto* label = button.Owner().GetComponentInChildren<engine::Label>(true)) {
            label->style.size = 44.0f;
            label->color = page == current ? glm::vec4(0.22f, 0.16f, 0.10f, 1.0f) : glm::vec4(1.0f, 0.96f, 0.85f, 1.0f);
        }
    }
}

void BuildPage(engine::Scene& scene, GalleryPage page, bool pageBar) {
    art::BuildVillage(scene);
    if (page == GalleryPage::Widgets) {
        engine::Object& root = scene.CreateRoot(std::string(GalleryPageRootName(page)));
        engine::MakeCanvas(root);
        BuildWidgetGallery(root);
    } else if (page == GalleryPage::Kit) {
        engine::Object& root = scene.CreateRoot(std::string(GalleryPageRootName(page)));
        engine::MakeCanvas(root);
        BuildKitGallery(root);
    }
    if (pageBar) BuildPageBar(scene, page);
}

}  // namespace

std::optional<GalleryPage> ParseGalleryPage(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<GalleryPage>(i);
    }
    return std::nullopt;
}

std::string_view GalleryPageName(GalleryPage page) { return kNames[static_cast<std::size_t>(page)]; }

std::string_view GalleryPageRootName(GalleryPage page) {
    switch (page) {
        case GalleryPage::Widgets:
            return "Widget Page";
        case GalleryPage::Kit:
            return "Kit Page";
        case GalleryPage::Village:
            break;
    }
    return "";
}

void RegisterGalleryPages(engine::Engine& engine, engine::Renderer& renderer, bool pageBar) {
    renderer.Light() = art::VillageLight();
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const auto page = static_cast<GalleryPage>(i);
        engine.GetWorld().RegisterScene(static_cast<int>(i), std::string(kNames[i]),
                                        [page, pageBar](engine::Scene& scene) { BuildPage(scene, page, pageBar); });
    }
}

}  // namespace gallery
