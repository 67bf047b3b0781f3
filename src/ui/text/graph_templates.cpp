#include "ui/text/graph_templates.h"

#include "art/skins/skin.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/theme.h"
#include "ui/text/graph_generator.h"
#include "ui/text/side_extension_getter.h"
#include "ui/text/text_and_neighbor_getter.h"

namespace ui {

namespace {

constexpr float kThickness = GraphGenerator::kLineThickness;

// A brass bar: the links are drawn in the rims' colour, so the tree reads as part of the panel.
engine::RectTransform& Bar(engine::Object& parent, std::string name) {
    engine::Image& bar = engine::MakeColorRect(parent, kit::Rgba(kit::theme::colour::kBrassLine), std::move(name));
    bar.raycastTarget = false;
    engine::RectTransform& rect = engine::RectOf(bar.Owner());
    rect.sizeDelta = glm::vec2(kThickness);
    return rect;
}

void AnchorAt(engine::RectTransform& rect, glm::vec2 anchor, glm::vec2 pivot) {
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = glm::vec2(0.0f);
}

}  // namespace

engine::Object& MakeGraphCell(engine::Object& parent) {
    engine::RectTransform& cell = engine::MakeWidget(parent, "Cell");
    engine::Object& object = cell.Owner();
    object.AddComponent<engine::CanvasGroup>();
    // The links hang from the cell's centre and draw behind its tile.
    engine::RectTransform& extenders = engine::MakeWidget(object, "Extenders", glm::vec2(0.0f));
    engine::RectTransform& face = engine::MakeWidget(object, "Face");
    face.Stretch();
    kit::SkinImage(face.Owner(), art::Skin::TileInk);
    engine::Label& label = kit::Text(face.Owner(), "", kit::theme::text::kName, engine::HorizontalAlign::Center);
    label.style.vertical = engine::VerticalAlign::Middle;
    label.color = kit::Rgba(kit::theme::colour::kTextOnInk);
    auto& getter = object.AddComponent<TextAndNeighBorGetter>();
    getter.uiText = label;
    getter.extenders = extenders;
    return object;
}

engine::Object& MakeGraphLine(engine::Object& parent) { return Bar(parent, "Link").Owner(); }

// The parent's stem goes down to the run, the run goes across, the bolt marks its far end and the child's stem
// goes down from the bolt: each piece hangs from the one before, so sizing them is enough to place them.
engine::Object& MakeGraphElbow(engine::Object& parent) {
    engine::RectTransform& elbow = engine::MakeWidget(parent, "Elbow", glm::vec2(0.0f));
    engine::RectTransform& stem = Bar(elbow.Owner(), "LineEx");
    AnchorAt(stem, {0.5f, 0.5f}, {0.5f, 1.0f});
    engine::RectTransform& run = Bar(stem.Owner(), "LineHoriz");
    AnchorAt(run, {0.5f, 0.0f}, {0.0f, 0.5f});
    engine::RectTransform& bolt = Bar(run.Owner(), "Bolt");
    AnchorAt(bolt, {1.0f, 0.5f}, {1.0f, 0.5f});
    engine::Image& boltFace = bolt.Owner().Require<engine::Image>();
    boltFace.color = kit::Rgba(kit::theme::colour::kBrassDark);
    engine::RectTransform& drop = Bar(bolt.Owner(), "LineVert");
    AnchorAt(drop, {0.5f, 0.5f}, {0.5f, 1.0f});
    auto& pieces = elbow.Owner().AddComponent<SideExtensionGetter>();
    pieces.sideExt = {stem, run, drop, bolt};
    return elbow.Owner();
}

}  // namespace ui
