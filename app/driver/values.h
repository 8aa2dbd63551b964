// How the driver writes objects, trees and replies as JSON, and reads values back.
#pragma once

#include <string>

#include "engine/runtime.h"

namespace driver {

using engine::Value;

/// {"object":NAME,"active":B,"visible":B}, or null for none.
Value ObjectRef(const engine::GameObject* o);

/// The `object` reply: name, tag, active, visible, position (world units; interface objects:
/// the world point under their rectangle's centre), localPosition (interface objects: the
/// anchored position in canvas units), localScale, rotation, sprite, spriteEnabled, order,
/// collider, button, text, fill.
Value DescribeObject(const engine::Runtime& rt, const engine::GameObject* o);

/// The object, its controllers with their field values, and its children, nested.
Value DumpTree(const engine::Runtime& rt, const engine::GameObject* o);

/// Rounds every float in `v` to 6 significant digits so replies read 0.1 rather than
/// 0.10000000149011612 (fields are single precision).
void Tidy(Value& v);

/// Compact JSON text; bytes that are not UTF-8 (a script may hold any) become U+FFFD instead of
/// throwing.
std::string JsonText(const Value& v);

/// One JSON line with "ok" first.
std::string ReplyLine(const Value& reply);

/// The value at a dotted path ("collider.enabled", "objects.0"); null pointer when absent.
const Value* AtPath(const Value& v, const std::string& path);

/// JSON equality where numbers match within 1e-4 (relative for large ones).
bool SameValue(const Value& a, const Value& b);

/// A command argument as a value: JSON when it parses as JSON (numbers, true/false, null,
/// quoted texts, arrays, objects), else the text itself.
Value ArgumentValue(const std::string& text, std::string* tooDeep = nullptr);

}  // namespace driver
