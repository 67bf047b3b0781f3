#pragma once
// A resource tile's level and the flag over it while someone gathers there: green for the player, blue for an
// ally, red for anybody else.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class MeshRenderer;
class Object;
struct Material;
}  // namespace engine

namespace marches {
struct ResourceTileAttackingBy;
}

namespace world {

class ResourceTileScript final : public engine::Component {
public:
    ResourceTileScript();
    ~ResourceTileScript() override;

    engine::Handle<engine::Label> resourceTileLevelText;  // may be absent
    engine::Handle<engine::Object> occupancyIndicator;
    engine::Handle<engine::MeshRenderer> occupancyIndicatorFlag;
    std::shared_ptr<const engine::Material> occupancyFlagRed;
    std::shared_ptr<const engine::Material> occupancyFlagBlue;
    std::shared_ptr<const engine::Material> occupancyFlagGreen;
    std::vector<marches::ResourceTileAttackingBy> mresourcetileattackingby;  // the marches last given

    // The flag takes the colour of the first march that is gathering (state 5) and shows; with none it hides.
    void setFlag(const std::vector<marches::ResourceTileAttackingBy>& resourcetileattackingby);
    void UpdateResourceTileUI(std::string_view level);
};

}  // namespace world
