#pragma once
// One lord's row of the king ranking.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace messaging {

class KingRankingPrefab final : public engine::Component {
public:
    engine::Handle<engine::Label> playerNameText;
    engine::Handle<engine::Label> playerRankText;
    engine::Handle<engine::Label> playertotalPowerText;
    engine::Handle<engine::Label> playerTotalKills;
    engine::Handle<engine::Image> playerAvatarIcon;
    engine::Handle<engine::Object> kingCrown;  // shown for the king
};

}  // namespace messaging
