#include "tests/support/FaultyVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace testsupport {
namespace {

FaultyVfs::Fault fault = FaultyVfs::Fault::None;
int failed = 0;
sqlite3_vfs* real = nullptr;
sqlite3_vfs wrapper;
sqlite3_io_methods methods;

// Our file: the real one lives right behind it.
struct File {
  sqlite3_file base;
};
sqlite3_file* inner(sqlite3_file* f) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1);
}

int failure() {
  ++failed;
  return fault == FaultyVfs::Fault::DiskFull ? SQLITE_FULL : SQLITE_READONLY;
}

int xClose(sqlite3_file* f) {
  return inner(f)->pMethods->xClose(inner(f));
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
  return inner(f)->pMethods->xRead(inner(f), buf, n, at);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
  if (fault != FaultyVfs::Fault::None) return failure();
  return inner(f)->pMethods->xWrite(inner(f), buf, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  if (fault != FaultyVfs::Fault::None) return failure();
  return inner(f)->pMethods->xTruncate(inner(f), size);
}
int xSync(sqlite3_file* f, int flags) {
  return inner(f)->pMethods->xSync(inner(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return inner(f)->pMethods->xFileSize(inner(f), size);
}
int xLock(sqlite3_file* f, int level) {
  return inner(f)->pMethods->xLock(inner(f), level);
}
int xUnlock(sqlite3_file* f, int level) {
  return inner(f)->pMethods->xUnlock(inner(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
  return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
  return inner(f)->pMethods->xFileControl(inner(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
  return inner(f)->pMethods->xSectorSize(inner(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
  return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
  inner(f)->pMethods->xShmBarrier(inner(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
  return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return inner(f)->pMethods->xFetch(inner(f), at, n, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
  return inner(f)->pMethods->xUnfetch(inner(f), at, p);
}

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  if (fault == FaultyVfs::Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
    // What the unix layer does when the folder refuses writing: fall back to reading, or fail
    // to create.
    if (flags & SQLITE_OPEN_CREATE) {
      int exists = 0;
      real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &exists);
      if (!exists) return SQLITE_CANTOPEN;
    }
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  f->pMethods = nullptr;
  const int rc = real->xOpen(real, name, inner(f), flags, outFlags);
  if (rc == SQLITE_OK && inner(f)->pMethods) {
    methods.iVersion = inner(f)->pMethods->iVersion;
    f->pMethods = &methods;
  }
  return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
  if (fault != FaultyVfs::Fault::None) return failure();
  return real->xDelete(real, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return real->xAccess(real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return real->xFullPathname(real, name, n, out);
}

}  // namespace

FaultyVfs::FaultyVfs() {
  fault = Fault::None;
  failed = 0;
  real = sqlite3_vfs_find(nullptr);
  wrapper = *real;
  wrapper.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  wrapper.zName = "faulty";
  wrapper.pNext = nullptr;
  wrapper.xOpen = xOpen;
  wrapper.xDelete = xDelete;
  wrapper.xAccess = xAccess;
  wrapper.xFullPathname = xFullPathname;
  methods = sqlite3_io_methods{3,
                               xClose,
                               xRead,
                               xWrite,
                               xTruncate,
                               xSync,
                               xFileSize,
                               xLock,
                               xUnlock,
                               xCheckReservedLock,
                               xFileControl,
                               xSectorSize,
                               xDeviceCharacteristics,
                               xShmMap,
                               xShmLock,
                               xShmBarrier,
                               xShmUnmap,
                               xFetch,
                               xUnfetch};
  sqlite3_vfs_register(&wrapper, 1);
}

FaultyVfs::~FaultyVfs() {
  fault = Fault::None;
  sqlite3_vfs_unregister(&wrapper);
  sqlite3_vfs_register(real, 1);
}

void FaultyVfs::set(Fault f) {
  fault = f;
}

int FaultyVfs::failedWrites() const {
  return failed;
}

}  // namespace testsupport
