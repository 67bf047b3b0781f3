/*
 * Builds a holder that carries the InGameNotifications component and, below it, the ribbon that
 * the component shows and fills. The two are separate objects so that the ribbon can be hidden
 * while the component's own object stays active.
 */
#include "app/scenes/notification_banner.h"

#include "core/settings/in_game_notifications.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace app {

void BuildNotificationBanner(engine::Object& canvasRoot) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "InGameNotifications");
    holder.Stretch();
    auto& notices = holder.Owner().AddComponent<core::InGameNotifications>();
    engine::RectTransform& banner = engine::MakeWidget(holder.Owner(), "Banner");
    // The offset is summed from the heights of both bars plus 180, so the ribbon moves along if
    // either bar changes.
    const float top = kit::theme::kTopBar + kit::theme::kResourceBar + 180.0f;
    banner.Place({0.5f, 1.0f}, {kit::theme::kPopupWidth, 120.0f}, {0.0f, -top});
    kit::SkinImage(banner.Owner(), art::Skin::PanelInk);
    notices.notificationMessage =
        &kit::Text(banner.Owner(), "", kit::theme::text::kStatus, engine::HorizontalAlign::Center, 30.0f);
    notices.inGameNotificationObject = &banner.Owner();
    // Hides only the ribbon; hiding the holder would switch off the component's object too.
    banner.Owner().SetActive(false);
}

}  // namespace app
