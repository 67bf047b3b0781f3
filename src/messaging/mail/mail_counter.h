#pragma once
// The unread badge on the mail button. Showing a count starts the button's indicator; hiding the badge stops it.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace messaging {

class MailIndicator;

class MailCounter final : public engine::Component {
public:
    engine::Handle<engine::Label> uiText;
    engine::Handle<MailIndicator> mailIndicator;

    // Above 0: the count on the badge, the badge shown and the indicator running. 0 or less hides the badge.
    void ShowCount(int count);
    void OnDisable() override;
};

}  // namespace messaging
