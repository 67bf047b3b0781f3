#pragma once
// A row of the first-generation description screen: while it is shown it listens for the screen's closing
// notice, and goes when it comes.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace city::legacy {

class ClosingDialogRow : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void DestroyOnClose();

private:
    engine::ListenerId closing_ = 0;
    bool listening_ = false;
};

}  // namespace city::legacy
