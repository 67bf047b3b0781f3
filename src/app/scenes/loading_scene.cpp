/*
 * Sets up the start screen: the village, a canvas with the title, and two status bars built by the
 * same helper. The bars' parts are then handed to the components that drive them, the loading
 * bar's to the LoadingManager and the download bar's to a ProgressBarScript. The manager also
 * receives the root of the download bar, which starts hidden, while the script sits on that root.
 */
#include "app/scenes/loading_scene.h"

#include "app/scenes/scene_orders.h"
#include "app/scenes/title_banner.h"
#include "art/vista/village.h"
#include "core/loading/loading_manager.h"
#include "core/loading/progress_bar_script.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace app {
namespace {

// Carries the parts of one bar from the helper to the wiring below. The pointers own nothing; the
// parts belong to the object tree.
struct Bar {
    engine::Object* root = nullptr;
    engine::Label* status = nullptr;
    engine::Label* percent = nullptr;
    engine::Image* fill = nullptr;
};

// An ink panel at the foot: a status line over a filling well with its percentage at the right.
Bar StatusBar(engine::Object& canvasRoot, std::string name, float lift) {
    Bar bar;
    engine::RectTransform& panel = engine::MakeWidget(canvasRoot, std::move(name));
    panel.Place({0.5f, 0.0f}, {960.0f, 210.0f}, {0.0f, lift});
    kit::SkinImage(panel.Owner(), art::Skin::PanelInk);
    bar.root = &panel.Owner();

    engine::RectTransform& status = engine::MakeWidget(panel.Owner(), "Status");
    status.Stretch(40.0f, 110.0f, 40.0f, 28.0f);
    bar.status = &kit::Text(status.Owner(), "", kit::theme::text::kStatus, engine::HorizontalAlign::Center);

    engine::RectTransform& well = engine::MakeWidget(panel.Owner(), "Bar");
    // The panel is 960 wide, so a right inset of 190 ends the well at 770. The percentage starts
    // at 790, which leaves 20 between them.
    well.Stretch(40.0f, 40.0f, 190.0f, 118.0f);
    kit::SkinImage(well.Owner(), art::Skin::Well);
    engine::RectTransform& track = engine::MakeWidget(well.Owner(), "Track");
    track.Stretch(kit::theme::kProgressInset, kit::theme::kProgressInset, kit::theme::kProgressInset,
                  kit::theme::kProgressInset);
    engine::Image& fill = kit::SkinImage(track.Owner(), art::Skin::ProgressFill, "Fill");
    // Progress uncovers the fill picture from one side through fillAmount, from 0 to 1, while its
    // rectangle keeps the size of the track. It starts at 0 to agree with the "0%" text.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    bar.fill = &fill;

    engine::RectTransform& percent = engine::MakeWidget(panel.Owner(), "Percent");
    percent.Stretch(790.0f, 30.0f, 30.0f, 108.0f);
    bar.percent = &kit::Text(percent.Owner(), "0%", kit::theme::text::kStatus, engine::HorizontalAlign::Right);
    return bar;
}

}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    art::BuildVillage(scene);

    engine::Object& root = scene.CreateRoot("Loading Canvas");
    engine::MakeCanvas(root, kLoadingOrder);
    TitleBanner(root);

    // The two lifts differ by 230 and a panel is 210 high, so the bars stand 20 apart when both
    // show.
    Bar loading = StatusBar(root, "LoadingBar", 80.0f);
    Bar download = StatusBar(root, "DownloadBar", 310.0f);
    download.root->SetActive(false);

    engine::Object& managerObject = scene.CreateRoot("LoadingManager");
    auto& manager = managerObject.AddComponent<core::LoadingManager>();
    manager.progressStatusText = loading.status;
    manager.progressPercentageText = loading.percent;
    manager.loadingFillImage = loading.fill;
    manager.downloadProgressBar = download.root;

    auto& script = download.root->AddComponent<core::ProgressBarScript>();
    script.progressStatusText = download.status;
    script.progressPercentageText = download.percent;
    script.fillImage = download.fill;
}

}  // namespace app
