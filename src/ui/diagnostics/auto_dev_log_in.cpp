/*
 * Copies the given name and the stored password into the login fields once, at start.
 */
#include "ui/diagnostics/auto_dev_log_in.h"

#include "platform/secrets/secret_store.h"

namespace ui {

void AutoDevLogIn::Start() {
    if (engine::InputField* field = usernameIF.TryGet()) field->SetText(username);
    std::optional<std::string> password = passwordStore != nullptr ? passwordStore->Lookup() : std::nullopt;
    // Without a password the field isn't touched at all.
    if (engine::InputField* field = passwordIF.TryGet(); field != nullptr && password) field->SetText(*password);
}

}  // namespace ui
