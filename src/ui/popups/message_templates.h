#pragma once
// The scene pieces of the stand-alone message components, made from the screen kit: each builds its windows
// under `canvasRoot` (a canvas's object, or a stretched child of one), wires its buttons, and returns the
// component with every field set. Pieces built later draw above earlier ones.

namespace engine {
class Object;
}

namespace ui {

class PopUpManager;
class PopupManagerMaster;
class PopUpMessageMaster;
class WaitingManager;
class WaitingManagerGamePlay;

// An ink band that slides down from above the top edge.
PopUpManager& BuildToastTemplate(engine::Object& canvasRoot);
// The input blocker with the hard reset window ("Try again", "Quit"), and the soft reset band at the top.
PopupManagerMaster& BuildResetPopupTemplate(engine::Object& canvasRoot);
// A parchment message over a dimmed backdrop, hidden until shown; its "OK" hides it again.
PopUpMessageMaster& BuildMessagePanelTemplate(engine::Object& canvasRoot);
// The dimmed overlay with the turning hourglass, and the time-out window ("Try again", "Quit").
WaitingManager& BuildWaitingManagerTemplate(engine::Object& canvasRoot);
WaitingManagerGamePlay& BuildWaitingManagerGamePlayTemplate(engine::Object& canvasRoot);

}  // namespace ui
