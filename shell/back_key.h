// The device back key in every scene: it closes the pop-up on top, or else does what the scene's
// home or back button does. The main menu keeps its own answer (the exit question).
#pragma once

namespace engine {
class GameObject;
}

namespace back_key {

/// Names of the buttons that close a pop-up (cross, close, later, no).
bool IsCloseButton(const engine::GameObject& o);
/// Names of the buttons that leave a scene for home (the home and back buttons).
bool IsHomeButton(const engine::GameObject& o);

/// Answers a back-key press of this frame; called once a frame after input, before the scene runs.
/// Returns the button it clicked, or null when there was no press or nothing to do.
engine::GameObject* Answer();

}  // namespace back_key
