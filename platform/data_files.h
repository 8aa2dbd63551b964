// Files inside one data folder, shared by the headless, desktop and web platforms.
#pragma once

#include <functional>
#include <string>

#include "platform/services.h"

namespace platform {

/// Real files under `folder`; names are relative paths ("images/shot.png") that must stay inside it.
class DataFiles : public Files {
 public:
  /// `log` receives one line for each refused name or failed write.
  DataFiles(std::string folder, std::function<void(const std::string&)> log);

  std::string DataFolder() const override { return folder_; }
  std::string CacheFolder() const override { return folder_ + "/cache"; }
  std::optional<std::string> Read(const std::string& name) const override;
  bool Write(const std::string& name, const std::string& bytes) override;
  bool Exists(const std::string& name) const override;
  bool Delete(const std::string& name) override;

  /// Hears every file written or deleted (`bytes` null for a delete), once the change is made: the
  /// web page keeps its data folder in the browser's storage through it.
  using Changed = std::function<void(const std::string& name, const std::string* bytes)>;
  void SetChanged(Changed changed) { changed_ = std::move(changed); }

  /// True when `name` is a relative path with no empty, "." or ".." part and no NUL.
  static bool IsSafeName(const std::string& name);

 private:
  /// The full path of a safe name; nullopt (and a log line naming `operation`) otherwise.
  std::optional<std::string> Resolve(const std::string& name, const char* operation) const;

  std::string folder_;
  std::function<void(const std::string&)> log_;
  Changed changed_;
};

}  // namespace platform
