#include "ui/diagnostics/auto_dev_log_in.h"

namespace ui {

void AutoDevLogIn::Start() {
    if (engine::InputField* field = usernameIF.TryGet()) field->SetText(username);
    if (engine::InputField* field = passwordIF.TryGet()) field->SetText(password);
}

}  // namespace ui
