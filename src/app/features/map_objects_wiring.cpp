#include "app/features/feature_wiring.h"
#include "app/scenes/scene_orders.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_factory.h"
#include "progression/shop/feature_links.h"
#include "world/map_objects/kingdom_templates.h"
#include "world/map_objects/map_object_links.h"

namespace app {

// The map objects' labels go on a canvas of their own, under the bars and screens; each label shows only while
// its object does, so the canvas stands empty in the castle view. The objects ask the alliance through links.
void WireMapObjects(FeatureWiring& wiring) {
    engine::Object& labels = wiring.scene.CreateRoot("Map Labels");
    engine::MakeCanvas(labels, kCityBadgesOrder);
    auto& group = labels.AddComponent<engine::CanvasGroup>();
    group.blocksTouches = false;  // a tap on a name plate is a tap on the map
    group.interactable = false;
    world::SetKingdomLabelCanvas(labels);
    world::MapObjectLinks& links = world::MapObjectLinks::Get();
    links = {};
    links.inAlliance = [] {
        const auto& inAlliance = progression::FeatureLinks::Get().inAlliance;
        return inAlliance && inAlliance();
    };
}

}  // namespace app
