#pragma once
// One row of the blocked list: the blocked player's name and an unblock button that asks first.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace messaging {

class BlockedUserPref final : public engine::CloneableComponent<BlockedUserPref> {
public:
    engine::Handle<engine::Label> userNameText;
    std::string blockedUserID;  // the blocked player
    std::string main_ID;        // the block's own id
    std::string playerName;

    void InitialiseUnBlockButtonWithID(const std::string& blockId, const std::string& blockedId,
                                       const std::string& name);
    void UnBlockUser();
};

}  // namespace messaging
