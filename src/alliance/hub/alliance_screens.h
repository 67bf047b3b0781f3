#pragma once
// The alliance menu's screens: places among the menu screens, which the layouts fill and the switches show and
// hide.

#include "engine/base/handle.h"

namespace engine {
class Object;
}
namespace kit {
class TabBar;
}

namespace alliance {

struct AllianceScreens {
    engine::Handle<engine::Object> joinList;
    engine::Handle<engine::Object> view;
    engine::Handle<engine::Object> create;
    engine::Handle<engine::Object> picker;  // a popup over the create form
    engine::Handle<engine::Object> own;
    engine::Handle<engine::Object> wall;
    engine::Handle<engine::Object> mailAllButton;  // offered once the mail composer is there
    engine::Handle<engine::Object> help;           // members' help requests and the gifts, over the own screen
    engine::Handle<kit::TabBar> helpTabs;
    engine::Handle<engine::Object> invitations;  // received invitations and own applications, over the join list
    engine::Handle<kit::TabBar> invitationTabs;
    engine::Handle<engine::Object> applicants;  // over the own screen
};

}  // namespace alliance
