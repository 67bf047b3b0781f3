/*
 * Builds a page around one live sound manager: the settings controls call its setters directly,
 * and the play buttons ask it for a sound by name. The manager and the source counter share one
 * holder object. Button callbacks keep a handle to the manager and look it up at each press, so a
 * press that finds no manager does nothing. The counter polls the manager every frame and needs no
 * call from the buttons.
 */
#include "toolkit_sound.h"

#include <string>

#include <fmt/format.h>
#include "engine/base/handle.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/sound_manager_template.h"

namespace {

using ui::AllGameAudioNames;

// Rewrites the count of music and effect sources each frame, so a cross-fade can be watched.
class SourceCount final : public engine::Component {
public:
    SourceCount() : Component(engine::kUpdatePhase) {}
    engine::Handle<ui::SoundManager> manager;
    engine::Handle<engine::Label> line;
    void Update() override {
        ui::SoundManager* sound = manager.TryGet();
        engine::Label* label = line.TryGet();
        if (sound == nullptr || label == nullptr) return;
        // Each child of a source object counts as one source; a source object that is not there
        // counts as zero.
        const std::size_t music = sound->musicAudioSourceObject ? sound->musicAudioSourceObject->ChildCount() : 0;
        const std::size_t effects = sound->effectsAudioSourceObject ? sound->effectsAudioSourceObject->ChildCount() : 0;
        // Formats and sets the text only when a count has moved, since this runs every frame.
        if (music == music_ && effects == effects_) return;
        music_ = music;
        effects_ = effects;
        label->SetText(fmt::format("Music sources: {}   Effects: {}", music, effects));
    }

private:
    // The largest size_t is a count no object reaches, so the first Update differs from it and
    // writes the line even at 0 and 0.
    std::size_t music_ = ~std::size_t{0};
    std::size_t effects_ = ~std::size_t{0};
};

void PlayButton(engine::Object& row, const char* text, const engine::Handle<ui::SoundManager>& sound,
                AllGameAudioNames name) {
    // The handle and the name are captured by value because the callback outlives this call and
    // its reference parameters.
    kit::PlainButton(row, text, [sound, name] {
        if (ui::SoundManager* manager = sound.TryGet()) manager->PlaySound(name);
    });
}

}  // namespace

void BuildToolkitSoundPage(engine::Object& canvasRoot) {
    // The service on an object of its own; settings last for the gallery's run.
    engine::Object& holder = canvasRoot.AddChild("GallerySound");
    // Made before the controls, which read their starting values from it.
    ui::SoundManager& manager = ui::MakeSoundManager(holder, nullptr);
    const engine::Handle<ui::SoundManager> sound(manager);

    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Sound", [] {});
    engine::Object& column = kit::Column(*screen.body, kit::theme::kRowGap, kit::theme::kScreenMargin);
    kit::Heading(column, "Settings");
    kit::MakeToggle(column, "Sound", manager.soundOn, engine::Bind(manager, &ui::SoundManager::SoundOnOffToggle));
    kit::MakeSlider(column, "Music", -40.0f, 0.0f, manager.musicVolume,
                    engine::Bind(manager, &ui::SoundManager::ChangeMusicVolume));
    kit::MakeSlider(column, "Effects", -40.0f, 0.0f, manager.sfxVolume,
                    engine::Bind(manager, &ui::SoundManager::ChangeSFXVolume));
    engine::Dropdown& quality = kit::MakeDropdown(column, "Graphics", {"Low", "Medium", "High"},
                                                  engine::Bind(manager, &ui::SoundManager::ChangeQuality));
    // Shows the stored quality without calling ChangeQuality, as nothing has been chosen yet.
    quality.SetValueWithoutNotify(manager.graphicsQuality);

    kit::Heading(column, "Music");
    engine::Object& music = kit::Row(column);
    kit::FixSize(music, kit::theme::kButtonHeight);
    PlayButton(music, "Theme", sound, AllGameAudioNames::MainBGThemeMusic);
    PlayButton(music, "Attack", sound, AllGameAudioNames::IncomingAttackOrScountMusic);
    PlayButton(music, "Rally", sound, AllGameAudioNames::IncomingRallyMusic);
    // Only stores the mode in the manager and plays nothing itself: on selects BluntEffect, off
    // selects CrossFadeEffect.
    kit::MakeToggle(column, "Change without a fade", false, [sound](bool blunt) {
        if (ui::SoundManager* manager = sound.TryGet()) {
            manager->audioTransitionEffect =
                blunt ? ui::AudioTransitionEffect::BluntEffect : ui::AudioTransitionEffect::CrossFadeEffect;
        }
    });

    kit::Heading(column, "Effects");
    engine::Object& effects = kit::Row(column);
    kit::FixSize(effects, kit::theme::kButtonHeight);
    PlayButton(effects, "Done", sound, AllGameAudioNames::EventCompletionSound);
    PlayButton(effects, "Gold", sound, AllGameAudioNames::CollectGoldFromTreasurySound);
    PlayButton(effects, "Mail", sound, AllGameAudioNames::NewMailMessageReceiveSound);

    kit::Divider(column);
    auto& count = holder.AddComponent<SourceCount>();
    // Both handles are filled in after AddComponent; until then Update returns early.
    count.manager = manager;
    count.line = kit::ValueRow(column, icons::Time, "Music sources: 0   Effects: 0");
    engine::Object& reload = kit::Row(column);
    kit::FixSize(reload, kit::theme::kButtonHeight);
    // The reset has to come first: in the other order it would hit the theme just started.
    kit::PrimaryButton(reload, "Reload", [sound] {
        if (ui::SoundManager* manager = sound.TryGet()) {
            manager->ResetAllAudioSources();
            manager->PlaySound(AllGameAudioNames::MainBGThemeMusic);
        }
    });
}
