// Checking scene and prefab files: every object, component, controller, field, method,
// reference and scene name must resolve.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace driver {

/// Why a text is not JSON: "not valid JSON (line L, column C: what)"; "" when it parses.
std::string JsonProblem(const std::string& text);

/// Builds one scene or prefab file into `rt` (nothing stays) and appends its error lines
/// (`FILE: OBJECT-PATH: what is wrong`). Picture names the file uses go into `pictures`.
void CheckFile(engine::Runtime& rt, const std::string& file, const std::string& text,
               std::vector<std::string>& errors, std::set<std::string>* pictures = nullptr);

}  // namespace driver
