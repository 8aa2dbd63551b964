// Buttons a child taps that tell what they do only in a word, which a pre-reader cannot read.
#pragma once

#include <string>
#include <vector>

#include "engine/json_text.h"

namespace driver {

/// Appends `FILE: OBJECT-PATH: ...` for each button or touch button of a scene or prefab whose
/// only telling of what it does is a word (two letters in a row):
/// - a text on it or on a shown child, over a picture that draws no emoji (with a scene text on
///   it, a picture shows its "whenTexted" look), or
/// - no text, and a picture whose own label is a word and which draws no emoji;
/// and for each thing in the world a child taps or drags (a sprite with a collider) whose picture
/// is only its word label.
/// Grown-ups' corners are left alone: the rating, privacy, quit and other-games panels, and the
/// developer's ad test scene. `pictures` is the sprite table (a picture without an entry is a
/// picture file, not a word).
void CheckWordButtons(const std::string& file, const engine::Value& scene, const engine::Value& pictures,
                      std::vector<std::string>& errors);

}  // namespace driver
