/*
 * Switches the login screens by the kind each object carries and reads field texts, with a gone
 * field read as empty.
 */
#include "core/account/authentication_data_refrence_holder.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/input_field.h"

namespace core {

void AuthenticationDataRefrenceHolder::TurnOnSpecifiedScreen(AuthenticationScreen screenToTurnOn) {
    for (const auto& handle : allAuthenticationScreens) {
        engine::Object* screen = handle.TryGet();
        if (screen == nullptr) continue;
        const auto* type = screen->GetComponent<AuthenticationScreenType>();
        if (type == nullptr) {
            engine::LogWarning("login: the screen {} has no screen type", screen->Name());
            continue;
        }
        // The position in the list plays no part, unlike in OpenScreenByEnum; two objects of the
        // same kind would both be shown.
        screen->SetActive(type->screenType == screenToTurnOn);
    }
}

std::string AuthenticationDataRefrenceHolder::TextOf(const engine::Handle<engine::InputField>& field) {
    const engine::InputField* input = field.TryGet();
    return input != nullptr ? input->Text() : std::string();
}

}  // namespace core
