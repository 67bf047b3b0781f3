/*
 * Builds a single root object in the world's kept scene and hangs the run-long services on it. The
 * singleton component goes on first, then takes a pointer to each service as it is made. The layer
 * is set last, so that the recursive call also covers the children those builders have added by
 * then.
 */
#include "app/game/persistent_object.h"

#include "app/client/client_host.h"
#include "core/frame/make_singleton.h"
#include "core/settings/class_references_data.h"
#include "core/settings/game_state_script.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "ui/input/ui_layers.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/popups/popup_service_layout.h"
#include "ui/sound/check_for_audio_listners.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/sound_manager_template.h"

namespace app {

void BuildPersistentObject(ClientHost& host) {
    engine::Object& root = host.Engine().GetWorld().KeptScene().CreateRoot("[MakeSingleton]");
    auto& singleton = root.AddComponent<core::MakeSingleton>();
    singleton.popUpAndProgressScreenManager = &ui::BuildPopupService(root);
    ui::SoundManager& sound = ui::MakeSoundManager(root, &host.Preferences());
    // The callback holds the host by reference, so the host must outlive the last quality change
    // made through the sound manager.
    sound.setQualityLevel = [&host](engine::RenderQuality quality) { host.Renderer().SetQuality(quality); };
    singleton.soundManager = &sound;
    singleton.checkForAudioListners = &ui::MakeAudioListenerCheck(root);
    singleton.gameStateManager = &root.AddComponent<core::GameStateScript>();
    root.AddComponent<core::ClassReferencesData>();
    root.SetLayerRecursively(ui::kUILayer);  // a touch on a popup never reaches the city behind it
}

}  // namespace app
