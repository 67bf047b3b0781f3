/*
 * Sets the diagnostic components to work on one page: some act on models placed in the scene,
 * others write to rows of a panel over it. The stage is built first because the panel's bake
 * button needs handles to the hero's parts. The components run by themselves once they are
 * attached and given their labels. Button callbacks run long after the builder has returned, so
 * they hold handles and check them before use.
 */
#include "diagnostics_page.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "art/army/army_models.h"
#include "art/city/city_assembly.h"
#include "art/model/model_builder.h"
#include "art/palette.h"
#include "engine/base/handle.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "ui/diagnostics/change_cubes_color.h"
#include "ui/diagnostics/custom_event_system.h"
#include "ui/diagnostics/draw_gizmo_sphere.h"
#include "ui/diagnostics/dud.h"
#include "ui/diagnostics/fps_display.h"
#include "ui/diagnostics/on_mouse_testing.h"
#include "ui/diagnostics/pointer_down.h"
#include "ui/diagnostics/testing_pointer.h"
#include "ui/diagnostics/testtererer.h"
#include "ui/diagnostics/text_file_generator.h"
#include "ui/diagnostics/timer_test.h"
#include "ui/diagnostics/ulvo_camera_control.h"
#include "ui/diagnostics/ulvodebug_log.h"
#include "ui/input/collider_pointer_relay.h"
#include "ui/input/ui_layers.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace {

constexpr float kModelScale = 5.0f;  // the village camera stands far off: the models are shown large

// The packed answers that came, out of ten.
int PackedCount(const ui::TextFileGenerator& texts) {
    // Counts the texts that are not empty: three filled and seven empty give 3. The "of 10" in the
    // page's line is written out by hand, so it has to change along with this list.
    int count = 0;
    for (const std::string* text :
         {&texts.ownAllianceJsonString, &texts.allAllianceJsonstring, &texts.allianceMembersJsonString,
          &texts.allianceCommentJsonString, &texts.allianceAppliedRequestsString,
          &texts.allianceInvitationReceivedString, &texts.allianceApplicantString, &texts.onJoinedAllianceString,
          &texts.onCreatedAllianceString, &texts.onLeaveAllianceString}) {
        if (!text->empty()) ++count;
    }
    return count;
}

// The cube, the marker and the hero, in the middle of the village.
struct Stage {
    // Both handles stay empty when there is no hero or the hero has no mesh, and the bake button
    // then does nothing.
    engine::Handle<ui::Testtererer> baker;
    engine::Handle<engine::MeshCollider> heroShape;
};

Stage BuildStage(engine::Scene& scene) {
    engine::Object& root = scene.CreateRoot("Diagnostics Stage");
    art::ModelBuilder box(3);
    box.Box({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, art::Linear(art::colors::Plaster));
    engine::Object& cube = art::ShowMesh(root, "Colour Cube", box.Finish("diagnostics cube"));
    cube.SetLocalPosition({-12.0f, 0.0f, 6.0f});
    cube.SetLocalScale(glm::vec3(kModelScale * 0.6f));
    auto& collider = cube.AddComponent<engine::BoxCollider>();
    // Half of the box's edge of 1: the collider is centred that far above the object's origin.
    collider.center = {0.0f, 0.5f, 0.0f};
    cube.AddComponent<ui::ChangeCubesColor>();
    cube.AddComponent<ui::OnMouseTesting>();

    engine::Object& marker = root.AddChild("Marker");
    marker.SetLocalPosition({0.0f, 4.0f, 6.0f});
    auto& gizmo = marker.AddComponent<ui::DrawGizmoSphere>();
    gizmo.daRadius = 3.0f;

    // From here on the stage may be returned early with empty handles. The cube and the marker are
    // already in place by then, so they show even without a hero.
    Stage stage;
    const auto& heroes = art::HeroModelIds();
    if (heroes.empty()) return stage;
    engine::Object& hero = art::BuildHeroModel(root, heroes.front(), art::HeroPose::Running);
    hero.SetLocalPosition({12.0f, 0.0f, 6.0f});
    hero.SetLocalScale(glm::vec3(kModelScale));
    std::vector<engine::MeshRenderer*> parts;
    hero.GetComponentsInChildren(parts, true);
    if (parts.empty()) return stage;
    // The collider goes on the object of the first mesh part, while the baker sits on the hero's
    // root. The baker is therefore given both the renderer and the collider through its fields.
    auto& shape = parts.front()->Owner().AddComponent<engine::MeshCollider>();
    auto& baker = hero.AddComponent<ui::Testtererer>();
    baker.meshRenderer = *parts.front();
    baker.collider = shape;
    stage.baker = baker;
    stage.heroShape = shape;
    return stage;
}

}  // namespace

void BuildDiagnosticsPage(engine::Object& canvasRoot) {
    engine::Scene& scene = canvasRoot.GetScene();
    const Stage stage = BuildStage(scene);
    engine::Object* cameraObject = scene.FindRoot("Village Camera");
    engine::Handle<engine::Object> camera;
    glm::vec3 cameraHome{0.0f};
    // The home position is read before the camera control is attached, so it is the place the
    // scene gave the camera. Without a "Village Camera" root the handle stays empty, and the reset
    // button leaves everything as it is.
    if (cameraObject != nullptr) {
        camera = *cameraObject;
        cameraHome = cameraObject->WorldPosition();
        cameraObject->AddComponent<ui::ColliderPointerRelay>();
        cameraObject->AddComponent<ui::Dud>();
        cameraObject->AddComponent<ui::UlvoCameraControl>();
    }

    // The panel holds the top of the page; the village shows below it.
    engine::RectTransform& place = engine::MakeWidget(canvasRoot, "Diagnostics Panel");
    place.anchorMin = {0.0f, 1.0f};
    place.anchorMax = {1.0f, 1.0f};
    place.pivot = {0.5f, 1.0f};
    // The anchors stretch the panel over the full width, so the negative x takes one margin off
    // each side, while 820 is the height itself. With the pivot at the top centre, the position
    // below drops the panel by one more margin.
    place.sizeDelta = {-2.0f * kit::theme::kScreenMargin, 820.0f};
    place.anchoredPosition = {0.0f, -kit::theme::kScreenMargin};
    engine::Object& panel = kit::Panel(place.Owner(), kit::PanelKind::Parchment);
    panel.SetLayerRecursively(ui::kUILayer);
    engine::Object& column = kit::Column(panel, kit::theme::kRowGap, kit::theme::kPopupPadding);
    kit::Heading(column, "Diagnostics");

    engine::Label& frameTime = kit::ValueRow(column, icons::Time, "Measuring...");
    auto& fps = canvasRoot.AddChild("FPSDisplay").AddComponent<ui::FPSDisplay>();
    fps.label = frameTime;

    const kit::InfoRowParts debugRow = kit::InfoRow(column, icons::Info, "Tap this line to log", "");
    // The component gets the text label of the same row it sits on, so a tap on the line is
    // answered in that line.
    if (engine::Object* row = debugRow.row.TryGet()) row->AddComponent<ui::UlvodebugLog>().thisText = debugRow.text;

    const kit::InfoRowParts countdownRow = kit::InfoRow(column, icons::Time, "", "");
    // The timer further down writes to this label, while the row that holds it carries the two
    // pointer components: one line serves three diagnostics.
    engine::Label& countdown = *countdownRow.text;
    if (engine::Object* row = countdownRow.row.TryGet()) {
        row->AddComponent<ui::PointerDown>();
        row->AddComponent<ui::TestingPointer>();
    }
    auto& timer = canvasRoot.AddChild("timerTest").AddComponent<ui::timerTest>();
    timer.timer = countdown;

    auto& texts = canvasRoot.AddChild("TextFileGenerator").AddComponent<ui::TextFileGenerator>();
    // The line starts with this plain text and keeps it until the filler at the end writes the
    // count.
    engine::Label& packed = kit::ValueRow(column, icons::Quests, "Sample answers");
    canvasRoot.AddChild("CustomEventSystem").AddComponent<ui::CustomEventSystem>();

    engine::Label& baked = kit::ValueRow(column, icons::Info, "Collider: not baked");
    engine::Object& buttons = kit::Row(column, kit::theme::kGap);
    kit::FixSize(buttons, kit::theme::kButtonHeight);
    // The captures are copies of the two stage handles and a handle made from the label, because
    // the local names are gone by the time the button is pressed.
    kit::PrimaryButton(
        buttons, "Bake collider",
        [baker = stage.baker, shape = stage.heroShape, line = engine::Handle<engine::Label>(baked)] {
            if (!baker || !shape || !line) return;
            // The bake has to come before the count is read, or the line would show the triangles
            // of the bake before. A shape that still has no mesh is shown as 0.
            baker->UpdateCollider();
            line->SetText(fmt::format("Collider: {} triangles", shape->mesh ? shape->mesh->TriangleCount() : 0));
        });
    kit::PlainButton(buttons, "Reset camera", [camera, cameraHome] {
        if (engine::Object* shown = camera.TryGet()) shown->SetWorldPosition(cameraHome);
    });

    // The texts are read when the generator wakes, with the scene: the line is filled a frame later.
    struct PackedLine final : public engine::Component {
        PackedLine() : Component(engine::kUpdatePhase) {}
        engine::Handle<ui::TextFileGenerator> texts;
        engine::Handle<engine::Label> line;
        void Update() override {
            if (texts && line) line->SetText(fmt::format("Sample answers: {} of 10 packed", PackedCount(*texts)));
            // Switches itself off after the first update, whether or not the line was written, so
            // the count is taken once and texts that arrive later don't change it.
            SetEnabled(false);
        }
    };
    // The handles can be set after the component is added because its first update comes only once
    // this function has returned.
    auto& filler = canvasRoot.AddChild("PackedLine").AddComponent<PackedLine>();
    filler.texts = texts;
    filler.line = packed;
}
