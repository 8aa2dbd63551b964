// A link to another controller of the scene, found by its game name, whose fields are read and
// written by their game names.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace cooking {

/// A controller elsewhere in the scene, found by its registered game name (the first active
/// one in scene order, as the `_inst` / `ins` the game's controllers publish when their
/// scene starts). Fields are read and written by their game names, so a station reaches the
/// scene's main controller without knowing the line that wrote it. A missing controller or
/// field is a scene fault: it logs one line and reads as empty (the verbs then do nothing).
class SceneLink {
 public:
  explicit SceneLink(std::string className) : class_(std::move(className)) {}
  /// The controller, or null when the scene has none.
  engine::Controller* get() const;
  explicit operator bool() const { return get() != nullptr; }
  const std::string& className() const { return class_; }

  /// An object-reference field (null, with a log line, when missing).
  engine::GameObject* Obj(const std::string& field) const;
  /// A list-of-references field.
  std::vector<engine::GameObject*> Objs(const std::string& field) const;
  int Int(const std::string& field) const;
  void SetInt(const std::string& field, int value) const;
  float Float(const std::string& field) const;

  void Show(const std::string& field) const;
  void Hide(const std::string& field) const;
  /// Plays the sound source of a referenced object.
  void Play(const std::string& field) const;
  /// Calls a registered method of the controller.
  void Call(const std::string& method) const;

 private:
  engine::Value Read(const std::string& field) const;
  std::string class_;
};

}  // namespace cooking
