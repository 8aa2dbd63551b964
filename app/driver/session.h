// A driver session: the game booted over the headless platform, stepped in fixed frames,
// answering one command at a time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/boot.h"
#include "app/driver/script_line.h"
#include "app/driver/values.h"
#include "platform/services.h"

namespace driver {

class Session;

/// A command: reads its arguments, acts, and returns the reply (see Ok / Fail).
using Command = std::function<Value(Session&, const ScriptLine&)>;

/// {"ok":true}
Value Ok();
/// {"ok":false,"error":text}
Value Fail(const std::string& text);

class Session {
 public:
  /// Boots the game over a headless platform whose prefs live in `dataDir`.
  Session(const std::string& dataDir, const std::string& scenesDir, uint64_t seed);
  ~Session();
  /// True when another game process holds the data folder's store (this session must not run).
  bool DataInUse() const;

  /// Loads `scene` and runs its first frame; false with `error` when it cannot be loaded.
  bool Start(const std::string& scene, std::string& error);

  /// Runs one script line and returns its reply. A line marked '!' turns a failure into
  /// {"ok":true,"failed":...} and a success into an error.
  Value Run(const ScriptLine& line);
  /// Parses and runs a line; nullopt for blank and comment lines.
  std::optional<Value> RunText(const std::string& text);

  engine::Runtime& rt() { return *game_.runtime; }
  platform::HeadlessServices& device() { return *headless_; }
  /// Runs `n` frames of 1/60 s.
  void Frames(int n);
  /// An object by name or '/' path, active or not (null when there is none).
  engine::GameObject* Find(const std::string& name) const;
  /// The folder relative file names in commands are read from ("" = the working folder).
  std::string baseDir;
  /// Engine error lines logged since the session began.
  const std::vector<std::string>& engineErrors() const { return engineErrors_; }

 private:
  app::Game game_;
  platform::HeadlessServices* headless_ = nullptr;
  Value previous_;  ///< the last command's reply, for `expect`
  std::vector<std::string> engineErrors_;
};

/// Every command by name (the contract's table plus the driver's extensions).
const std::map<std::string, Command>& Commands();

// Command groups, each in its own file; each adds its commands to the table.
void AddTimeCommands(std::map<std::string, Command>& table);
void AddReflectionCommands(std::map<std::string, Command>& table);
void AddPrefsCommands(std::map<std::string, Command>& table);
void AddObjectCommands(std::map<std::string, Command>& table);
void AddInputCommands(std::map<std::string, Command>& table);
void AddDeviceCommands(std::map<std::string, Command>& table);
void AddReplayCommands(std::map<std::string, Command>& table);

/// Parses a whole number argument; false when it is not one.
bool ParseInt(const std::string& text, long long& out);
/// Parses a number argument; false when it is not one.
bool ParseNumber(const std::string& text, double& out);

}  // namespace driver
