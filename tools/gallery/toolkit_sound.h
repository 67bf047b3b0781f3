#pragma once
// The gallery's sound page: the sound service with live settings (switch, music and effects volume, quality),
// buttons that play music and effects, a reload, and a line that counts the sources as they come and go.

namespace engine {
class Object;
}

void BuildToolkitSoundPage(engine::Object& canvasRoot);
