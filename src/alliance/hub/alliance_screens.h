#pragma once
// The alliance menu's screens: places among the menu screens, which the layouts fill and the switches show and
// hide.

#include "engine/base/handle.h"

namespace engine {
class Object;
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
};

}  // namespace alliance
