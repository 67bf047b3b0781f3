/*
 * Ties the device services to the game: Start sets the frame rate and listens for the back key,
 * whose handler asks through a popup, and TroubleButton builds a mailto address. The service hooks
 * are tested before use, so a device without one skips that step.
 */
#include "core/settings/game_state_script.h"

#include "core/frame/device_services.h"
#include "core/frame/make_singleton.h"
#include "engine/input/touch_input.h"
#include "engine/net/url_encode.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace core {

void GameStateScript::Start() {
    DeviceServices& device = DeviceServices::Get();
    if (device.setTargetFrameRate) device.setTargetFrameRate(preferedFrameRate);
    if (device.input != nullptr) device.input->onBack.Add(*this, [this] { OnBackKey(); });
}

void GameStateScript::OnBackKey() {
    ui::PopUpAndProgressScreenManager* popups = MakeSingleton::Popups();
    if (popups == nullptr) return;
    // The callback captures nothing and fetches the services when it runs, so it does not depend
    // on this component still existing.
    popups->LoadConfirmPopUp("Are you sure you want to quit!", "Yes", "No", [] {
        if (DeviceServices::Get().quit) DeviceServices::Get().quit();
    });
}

std::string GameStateScript::MyEscapeURL(std::string_view url) {
    // Our form encoding writes a space as "%20" already; a literal "+" is escaped as "%2B" and stays so.
    std::string escaped = engine::UrlEncode(url);
    // The search resumes at the replaced spot, and "%20" holds no plus, so the loop ends: "a+b" is
    // found at 1 and becomes "a%20b".
    for (std::size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at)) {
        escaped.replace(at, 1, "%20");
    }
    return escaped;
}

void GameStateScript::TroubleButton() {
    const DeviceServices& device = DeviceServices::Get();
    const std::string subject = "Trouble in Varnholt (v" + device.appVersion + ")";
    const std::string body = "Dear " + device.supportName + ",\n\n";
    // Only the two values are escaped; the "?", "&" and "=" around them must stay bare to separate
    // the fields.
    const std::string mail =
        "mailto:" + device.supportAddress + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
    if (device.openAddress) device.openAddress(mail);
}

}  // namespace core
