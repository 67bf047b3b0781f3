#pragma once
// Objects and sounds packed with the game, by path: a registered template, or a sound under "Audio/".

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
class Object;
}  // namespace engine

namespace ui {

struct ObjectGenerator {
    // A new copy of the template registered under `objectPath`, under `parent`; null when there is none.
    static engine::Object* GenerateObject(std::string_view objectPath, engine::Object& parent);
    // The sound at "Audio/" + `audioClip`; null when there is none.
    static std::shared_ptr<const engine::AudioClip> LoadAudio(std::string_view audioClip);
};

}  // namespace ui
