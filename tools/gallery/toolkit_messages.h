#pragma once
// The gallery's page of the scene's message components, live: the slide-in toast, the soft and the hard reset
// popups, the message panel and both waiting screens with a short time-out. "Try again" restarts the gallery
// from its first page; "Quit" only closes what is open and says so on the status line.

namespace engine {
class Object;
}

void BuildToolkitMessagesPage(engine::Object& canvasRoot);
