// The hostile-device VFS: failing writes, read-only files, and a page cache that loses unsynced
// writes on a power cut.
#include "fault_vfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace platform::testing {
namespace {

// Wraps SQLite's default VFS and injects device faults, all steered by one process-wide State that
// the FaultVfs functions set and the file methods consult. Open lays a File in front of the real
// file object and decides there, once per handle, whether the file is cached. For a cached file
// Write and Truncate change an in-memory image and queue an Op; Sync replays the queue onto the
// real file, and PowerCut replays a random part of it. Write, Truncate, Sync and Delete first pass
// WriteRefusal, so an injected error or lost power stops them before anything changes.
struct Op {
  bool truncate = false;
  int64_t offset = 0;  // the size, for a truncate
  std::string bytes;
};

/// What the device holds for one file beyond the real file: the file as SQLite sees it and the
/// writes the disk has not been given yet.
struct CachedFile {
  std::string image;
  std::vector<Op> pending;
};

struct State {
  int write_error = 0;
  bool read_only = false;
  bool buffer = false;
  int64_t writes_until_cut = -1;
  bool power_off = false;
  int64_t dropped = 0;
  std::map<std::string, CachedFile> cache;
};

State& S() {
  static State state;
  return state;
}

// SQLite hands over raw memory as a sqlite3_file pointer, so base has to stay the first member for
// the casts to File to hold. No constructor runs on that memory, which is why path is a plain
// pointer that Open allocates and Close deletes.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
  std::string* path;  // set for cached files
};

// Finds the wrapped VFS for as long as Vfs registers without claiming the default; if it did claim
// it, the forwarded calls would come back here without end.
sqlite3_vfs* Real() {
  return sqlite3_vfs_find(nullptr);
}

/// False once the power is off; counts down to the cut otherwise.
bool PowerOn() {
  State& s = S();
  if (s.power_off) return false;
  // CutAfter(2) lets two calls pass (2 to 1, 1 to 0); the third finds 0, turns the power off and
  // is refused. A count of -1 matches neither test, so it never runs down.
  if (s.writes_until_cut == 0) {
    s.power_off = true;
    return false;
  }
  if (s.writes_until_cut > 0) --s.writes_until_cut;
  return true;
}

int WriteRefusal() {
  // The injected code comes before the power check, so calls it refuses do not use up the
  // countdown.
  if (S().write_error) return S().write_error;
  if (!PowerOn()) return SQLITE_IOERR_WRITE;
  return SQLITE_OK;
}

void Apply(std::string& image, const Op& op) {
  if (op.truncate) {
    image.resize(static_cast<size_t>(op.offset));
    return;
  }
  const size_t end = static_cast<size_t>(op.offset) + op.bytes.size();
  // A write past the end fills the gap with zeros, as a real file would: with 10 bytes held, 4
  // bytes at offset 12 make end 16 and leave zeros at 10 and 11.
  if (image.size() < end) image.resize(end, '\0');
  std::memcpy(image.data() + op.offset, op.bytes.data(), op.bytes.size());
}

/// Puts ops on the real file, as the disk would once given them.
void WriteThrough(const std::string& path, const std::vector<Op>& ops) {
  if (ops.empty()) return;
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return;
  for (const Op& op : ops) {
    if (op.truncate) {
      if (::ftruncate(fd, op.offset) != 0) break;
    } else if (::pwrite(fd, op.bytes.data(), op.bytes.size(), op.offset) !=
               static_cast<ssize_t>(op.bytes.size())) {
      break;
    }
  }
  ::close(fd);
}

std::string ReadReal(const std::string& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[65536];
  ssize_t n = 0;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  return bytes;
}

// ------------------------------------------------------------------ io methods

int Close(sqlite3_file* f) {
  File* file = reinterpret_cast<File*>(f);
  if (file->path) {
    auto it = S().cache.find(*file->path);
    // An entry with unsynced writes outlives its handle, so a later PowerCut can still decide
    // their fate and a reopen still sees them.
    if (it != S().cache.end() && it->second.pending.empty()) S().cache.erase(it);
    delete file->path;
    file->path = nullptr;
  }
  return file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
}

int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  File* file = reinterpret_cast<File*>(f);
  if (!file->path) return file->real->pMethods->xRead(file->real, out, amount, offset);
  const std::string& image = S().cache[*file->path].image;
  const auto n = static_cast<size_t>(amount);
  const auto at = static_cast<size_t>(offset);
  // Testing at against the size first keeps the unsigned subtraction from wrapping. With a
  // 100-byte image, 16 bytes asked at 92 give have = 8; the other 8 are zeroed and the read is
  // reported short, as SQLite requires of a VFS.
  const size_t have = at < image.size() ? std::min(n, image.size() - at) : 0;
  if (have) std::memcpy(out, image.data() + at, have);
  if (have < n) {
    std::memset(static_cast<char*>(out) + have, 0, n - have);
    return SQLITE_IOERR_SHORT_READ;
  }
  return SQLITE_OK;
}

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  if (const int refused = WriteRefusal()) return refused;
  File* file = reinterpret_cast<File*>(f);
  if (!file->path) return file->real->pMethods->xWrite(file->real, data, amount, offset);
  CachedFile& cached = S().cache[*file->path];
  Op op{false, offset, std::string(static_cast<const char*>(data), static_cast<size_t>(amount))};
  Apply(cached.image, op);
  cached.pending.push_back(std::move(op));
  return SQLITE_OK;
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (const int refused = WriteRefusal()) return refused;
  File* file = reinterpret_cast<File*>(f);
  if (!file->path) return file->real->pMethods->xTruncate(file->real, size);
  CachedFile& cached = S().cache[*file->path];
  Op op{true, size, {}};
  Apply(cached.image, op);
  cached.pending.push_back(std::move(op));
  return SQLITE_OK;
}

int Sync(sqlite3_file* f, int flags) {
  if (const int refused = WriteRefusal()) return refused;
  File* file = reinterpret_cast<File*>(f);
  if (!file->path) return file->real->pMethods->xSync(file->real, flags);
  CachedFile& cached = S().cache[*file->path];
  // Replays this file's queue only. Other cached files keep their unsynced writes, so a cut can
  // leave the journal and the database at different points.
  WriteThrough(*file->path, cached.pending);
  cached.pending.clear();
  return SQLITE_OK;
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  File* file = reinterpret_cast<File*>(f);
  if (!file->path) return file->real->pMethods->xFileSize(file->real, size);
  *size = static_cast<sqlite3_int64>(S().cache[*file->path].image.size());
  return SQLITE_OK;
}

int Lock(sqlite3_file* f, int level) {
  File* file = reinterpret_cast<File*>(f);
  return file->real->pMethods->xLock(file->real, level);
}
int Unlock(sqlite3_file* f, int level) {
  File* file = reinterpret_cast<File*>(f);
  return file->real->pMethods->xUnlock(file->real, level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  File* file = reinterpret_cast<File*>(f);
  return file->real->pMethods->xCheckReservedLock(file->real, out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  File* file = reinterpret_cast<File*>(f);
  // Size hints and the like would change the real file behind the cache's back.
  if (file->path) return SQLITE_NOTFOUND;
  return file->real->pMethods->xFileControl(file->real, op, arg);
}
int SectorSize(sqlite3_file* f) {
  File* file = reinterpret_cast<File*>(f);
  return file->real->pMethods->xSectorSize(file->real);
}
int DeviceCharacteristics(sqlite3_file* f) {
  File* file = reinterpret_cast<File*>(f);
  // A cached file promises nothing: no atomic writes, no safe appends.
  return file->path ? 0 : file->real->pMethods->xDeviceCharacteristics(file->real);
}

// Version 1: no shared memory, so WAL works only in exclusive locking mode, as the store uses it.
const sqlite3_io_methods kMethods = {1,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr};

// ------------------------------------------------------------------ the VFS

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
  File* file = reinterpret_cast<File*>(f);
  // The real VFS's file object sits right behind File in the same block; szOsFile in Vfs asks for
  // room for both.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  file->path = nullptr;
  // SQLite calls xClose only when pMethods is set, so it stays null until the open has succeeded.
  f->pMethods = nullptr;
  int real_out = 0;
  if (S().read_only && (flags & SQLITE_OPEN_READWRITE)) {
    // A read-only folder cannot take a new file, so creating one fails, while an existing file is
    // opened with its write and create flags swapped for read-only.
    if ((flags & SQLITE_OPEN_CREATE) && name && ::access(name, F_OK) != 0) return SQLITE_CANTOPEN;
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  const int rc = Real()->xOpen(Real(), name, file->real, flags, &real_out);
  if (out_flags) *out_flags = real_out;
  if (rc != SQLITE_OK) return rc;
  constexpr int kCached = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL;
  if (S().buffer && name && (flags & kCached)) {
    file->path = new std::string(name);
    auto [it, fresh] = S().cache.try_emplace(*file->path);
    // With writes still pending from an earlier handle, the kept image is newer than the real
    // file, and reloading would hide them.
    if (fresh || it->second.pending.empty()) it->second.image = ReadReal(*file->path);
  }
  f->pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int sync_dir) {
  if (const int refused = WriteRefusal()) return refused;
  // Queued ops go with the file; otherwise a file made later under the same name would inherit
  // them.
  S().cache.erase(name);
  return Real()->xDelete(Real(), name, sync_dir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return Real()->xAccess(Real(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return Real()->xFullPathname(Real(), name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
  return Real()->xRandomness(Real(), n, out);
}
int Sleep(sqlite3_vfs*, int us) {
  return Real()->xSleep(Real(), us);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return Real()->xCurrentTime(Real(), out);
}
int LastError(sqlite3_vfs*, int n, char* out) {
  return Real()->xGetLastError(Real(), n, out);
}

sqlite3_vfs& Vfs() {
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs v{};
    v.iVersion = 1;
    v.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
    v.mxPathname = Real()->mxPathname;
    v.zName = "diner-fault";
    v.xOpen = Open;
    v.xDelete = Delete;
    v.xAccess = Access;
    v.xFullPathname = FullPathname;
    v.xRandomness = Randomness;
    v.xSleep = Sleep;
    v.xCurrentTime = CurrentTime;
    v.xGetLastError = LastError;
    sqlite3_vfs_register(&v, 0);
    return v;
  }();
  return vfs;
}

}  // namespace

const char* FaultVfs::Name() {
  return Vfs().zName;
}
int& FaultVfs::WriteError() {
  return S().write_error;
}
bool& FaultVfs::ReadOnly() {
  return S().read_only;
}
// Takes effect at the next Open; handles already open keep the mode they started with.
void FaultVfs::BufferUnsynced(bool on) {
  S().buffer = on;
}
void FaultVfs::CutAfter(int64_t writes) {
  S().writes_until_cut = writes;
  S().power_off = false;
}

// The map walks paths in sorted order and each op draws one number, so the same seed and the same
// writes give the same damage. Surviving ops keep their order, though some between them may be
// missing. Close cached handles before the cut and reopen after it, since the emptied cache no
// longer holds the images they read from.
void FaultVfs::PowerCut(std::mt19937& rng) {
  State& s = S();
  for (auto& [path, cached] : s.cache) {
    std::vector<Op> reached;
    for (Op& op : cached.pending) {
      switch (rng() % 3) {
        case 0:
          ++s.dropped;
          break;
        case 1:
          reached.push_back(std::move(op));
          break;
        // Half of the whole sectors survive, rounded down: 4096 bytes become 2048, and a write
        // under 1024 bytes becomes empty. A truncate cannot be split and goes through whole, yet
        // it counts as dropped too.
        default:
          // Only the first sectors made it.
          if (!op.truncate) op.bytes.resize(op.bytes.size() / 512 / 2 * 512);
          reached.push_back(std::move(op));
          ++s.dropped;
          break;
      }
    }
    WriteThrough(path, reached);
  }
  s.cache.clear();
  s.power_off = false;
  s.writes_until_cut = -1;
}

int64_t FaultVfs::Dropped() {
  return S().dropped;
}

// Queued writes are forgotten without reaching the real file. The dropped count is left as it is,
// so it runs on across resets.
void FaultVfs::Reset() {
  State& s = S();
  s.write_error = 0;
  s.read_only = false;
  s.buffer = false;
  s.writes_until_cut = -1;
  s.power_off = false;
  s.cache.clear();
}

}  // namespace platform::testing
