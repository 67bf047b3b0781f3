#pragma once
// The in-game notice banner, under the resource bar: an ink ribbon with one line, hidden until a notice comes.

namespace engine {
class Object;
}

namespace app {

void BuildNotificationBanner(engine::Object& canvasRoot);

}  // namespace app
