// File steps of the prefs store that SQLite does not do: moving a bad store aside with its
// companions, rotating backup generations, syncing the folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::prefs_files {

bool Exists(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);
void SyncFolderOf(const std::string& path);

/// The bytes of a store's -wal and -shm files, read before SQLite touches them: on opening a
/// store that turns out unreadable, SQLite resets and then deletes them.
struct Companions {
  std::optional<std::string> wal, shm;
};
Companions ReadCompanions(const std::string& base);

/// Renames `base` (and its -wal / -shm companions) to `base`.corrupt-N, N the first free number;
/// companions SQLite already removed are written back from `saved`.
/// Returns the new name of `base`, or empty when nothing could be moved.
std::string MoveAside(const std::string& base, const Companions& saved = {});

/// Removes a database file and whatever journal files it has.
void RemoveDatabase(const std::string& path);

/// Makes `fresh` the newest of `generations` (newest first): each older one moves down a place
/// and the oldest is dropped. False when a rename failed (the generations are then as before,
/// or shifted down with `fresh` still in place).
bool Rotate(const std::string& fresh, const std::vector<std::string>& generations);

}  // namespace platform::prefs_files
