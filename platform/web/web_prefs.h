// The prefs store of the web page: one browser-storage entry per key, each with its type and a
// checksum, and a backup copy of the whole store; a damaged or missing entry is repaired from the
// backup with one console line, never silently reset.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

/// A synchronous string store that outlives the page (the browser's localStorage), or an
/// in-memory one in tests.
class KeyValueArea {
 public:
  virtual ~KeyValueArea() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  /// False when the browser refused the write (storage full, storage switched off).
  virtual bool Set(const std::string& key, const std::string& value) = 0;
  virtual void Remove(const std::string& key) = 0;
  /// Every key that starts with `prefix`.
  virtual std::vector<std::string> Keys(const std::string& prefix) const = 0;
};

/// The browser's localStorage (only in the web build).
std::unique_ptr<KeyValueArea> BrowserLocalStorage();

/// Typed prefs over a KeyValueArea. Entries:
///   diner.p:KEY       "<i|f|s><checksum>:<value>"  one per key, written at each Set
///   diner.backup      "<checksum>:<json>"           the whole store, at open and at each Checkpoint
///   diner.corrupt:KEY the text of an entry found damaged, kept for a look (never read back)
/// Keys are never deleted, so a key the backup has and the store lacks was lost, and comes back.
class WebPrefs final : public PrefsBackend {
 public:
  static constexpr const char* kRowPrefix = "diner.p:";
  static constexpr const char* kBackupKey = "diner.backup";
  static constexpr const char* kCorruptPrefix = "diner.corrupt:";

  /// Opens the store: checks every entry and the backup, repairs what it can (each repair said in
  /// one `log` line) and takes a fresh backup of a sound store.
  WebPrefs(std::unique_ptr<KeyValueArea> area, PrefsRules rules, std::function<void(const std::string&)> log);

  std::optional<PrefValue> Get(const std::string& key) const override;
  bool Set(const std::string& key, const PrefValue& value) override;
  bool Has(const std::string& key) const override { return rows_.count(key) != 0; }
  std::vector<std::string> Keys() const override;
  bool Saving() const override { return unsaved_.empty(); }
  bool Checkpoint() override;

  /// One entry's text as stored (tests and the repair path).
  static std::string EncodeRow(const std::string& key, const PrefValue& value);
  /// The value of an entry's text; nullopt when its type, number or checksum is wrong.
  static std::optional<PrefValue> DecodeRow(const std::string& key, const std::string& text);

 private:
  bool Write(const std::string& key);
  void RetryUnsaved();
  std::map<std::string, PrefValue> ReadBackup(bool& present, bool& damaged) const;
  bool Allowed(const std::string& key, const PrefValue& value) const;

  std::unique_ptr<KeyValueArea> area_;
  PrefsRules rules_;
  std::function<void(const std::string&)> log_;
  std::map<std::string, PrefValue> rows_;
  std::vector<std::string> unsaved_;  ///< keys whose last write the browser refused
};

}  // namespace platform
