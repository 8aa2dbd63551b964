// What game code includes: the runtime, controllers, reflection, sequences and tweens, with
// short helpers that read like the game's own words.
#pragma once

#include <string>

#include "engine/controller.h"
#include "engine/reflect.h"
#include "engine/runtime.h"
#include "engine/sequence.h"
#include "engine/tween.h"

namespace engine {

inline Runtime& RT() {
  return Runtime::Current();
}
/// Scaled frame time, seconds.
inline float DeltaTime() {
  return RT().deltaTime();
}
inline double GameTime() {
  return RT().time();
}
inline GameObject* Find(const std::string& name) {
  return RT().FindActive(name);
}
inline GameObject* FindWithTag(const std::string& tag) {
  return RT().FindWithTag(tag);
}
inline GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr) {
  return RT().Instantiate(original, parent);
}
inline void Destroy(GameObject* o, double delay = 0) {
  RT().Destroy(o, delay);
}
inline void DestroyImmediate(GameObject* o) {
  RT().DestroyImmediate(o);
}
inline void LoadScene(const std::string& name) {
  RT().LoadScene(name);
}
inline int RandomRange(int min, int maxExclusive) {
  return RT().RandomRange(min, maxExclusive);
}
inline float RandomRange(float min, float max) {
  return RT().RandomRange(min, max);
}
inline void Log(const std::string& text) {
  RT().Log(text);
}
/// World position of the pointer.
inline Vec3 PointerWorld() {
  return RT().pointer().world;
}

}  // namespace engine
