// The one way to reach a class by name: a link to another line's controller in the scene, found
// by its registered name, whose fields are read and written by their game names. Within a line
// and to the layers below, call by type instead.
#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace cooking {

/// A controller elsewhere in the scene, found by its registered game name (the first active
/// one in scene order, as the `_inst` / `ins` the game's controllers publish when their scene
/// starts). Fields are read and written by their game names, so a line reaches another line's
/// controller without including its header. A missing controller or field is a scene fault: it
/// logs one line and reads as empty (the verbs then do nothing).
///
/// Declare links as constants at namespace scope, so that every link is known before the game
/// runs and `diner check` fails on one that names a class nobody registers:
///
///   const cooking::SceneLink kMixing{"japanies_hot_dog_mixing"};
class SceneLink {
 public:
  explicit SceneLink(std::string className, std::source_location where = std::source_location::current());
  /// The controller, or null when the scene has none.
  engine::Controller* get() const;
  explicit operator bool() const { return get() != nullptr; }
  const std::string& className() const { return class_; }
  /// The first controller of the linked class on `o` (null when it has none).
  engine::Controller* On(const engine::GameObject* o) const;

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

  /// One link made so far: the class it names and where in the code ("file:line").
  struct Made {
    std::string className, where;
  };
  /// Every link made so far (at namespace scope: all of them once the program has started).
  static const std::vector<Made>& All();
  /// The links whose class no one registered, as "where: ..." lines (empty when all resolve).
  static std::vector<std::string> Unresolved();

 private:
  engine::Value Read(const std::string& field) const;
  std::string class_;
};

}  // namespace cooking
