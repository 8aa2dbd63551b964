// Boot: runtime + platform wiring shared by the driver, the monkey and the desktop player.
#include "app/boot.h"

#include <filesystem>

#include "core/prefs_store.h"
#include "engine/reflect.h"
#include "shell/back_key.h"

namespace app {

// Assembles a Game: Boot makes the services current before clearing the statics and building the
// runtime, then hooks the runtime's log and frame-start callbacks to those services.
std::string DefaultScenesFolder() {
  if (const char* env = std::getenv("DINER_SCENES")) return env;
  std::filesystem::path beside = std::filesystem::path(DINER_SOURCE_DIR) / "scenes";
  return beside.string();
}

Game Boot(std::unique_ptr<platform::Services> services, const std::string& scenesDir, uint64_t seed) {
  Game g;
  g.services = std::move(services);
  platform::Set(g.services.get());
  engine::Registry::Get().ResetStatics();
  g.runtime = std::make_unique<engine::Runtime>(engine::SceneLibrary::Folder(scenesDir), seed);
  // The lambdas hold this raw pointer because `services` was moved from; moving the Game out on
  // return leaves the pointed-to object in place.
  platform::Services* s = g.services.get();
  g.runtime->logSink = [s](const std::string& line) { s->Log(line); };
  g.runtime->onFrameStart = [s](double real) { s->Poll(real); };
  g.runtime->onInputHandled = [] { back_key::Answer(); };
  PrefsStore::NoticeIfNotSaving();
  return g;
}

}  // namespace app
