/*
 * Puts a layer between SQLite and its default file system, so that `DiskSteps` can count, and cut
 * short, the changes made to a database. SQLite calls the functions in `vfs` to open or delete
 * files and those in `kMethods` to work on an open one; both forward to the real implementation.
 * `InstallCountingVfs` has to run first, since it fills `real`, on which the file system functions
 * rely.
 */
#include "engine/storage/CountingVfs.h"

#include <sqlite3.h>

#include <mutex>

#include "engine/storage/DiskSteps.h"

namespace orvandel {
namespace {

constexpr const char* kName = "counted";
// Null until `InstallCountingVfs` sets it, before `vfs` is registered and so before SQLite can
// call in here.
sqlite3_vfs* real = nullptr;

/// Ours in front, SQLite's own file right behind it.
struct CountedFile {
    // Has to stay the first member: SQLite knows the file only as a `sqlite3_file*`, and the casts
    // here rely on both starting at the same address.
    sqlite3_file base;
    // Points into the same block of memory, which SQLite allocates and frees, so nothing here
    // deletes it.
    sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<CountedFile*>(file)->inner; }
// Looked up in the wrapped file at each call. `Open` hands out `kMethods` only when this table
// exists.
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Inner(file)->pMethods; }

// The steps that change what is on disk.

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // Counted before the write is passed on: a kill at this step leaves these bytes unwritten
    // while all earlier steps have been taken.
    DiskSteps::Step();
    return Methods(file).xWrite(Inner(file), data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    DiskSteps::Step();
    return Methods(file).xTruncate(Inner(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    DiskSteps::Step();
    return Methods(file).xSync(Inner(file), flags);
}

// The rest passes through. The shared memory of the write-ahead log is an index that SQLite rebuilds from the log.

int Close(sqlite3_file* file) { return Methods(file).xClose(Inner(file)); }

int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Methods(file).xRead(Inner(file), data, amount, offset);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Methods(file).xFileSize(Inner(file), size); }
int Lock(sqlite3_file* file, int level) { return Methods(file).xLock(Inner(file), level); }
int Unlock(sqlite3_file* file, int level) { return Methods(file).xUnlock(Inner(file), level); }

int CheckReservedLock(sqlite3_file* file, int* held) { return Methods(file).xCheckReservedLock(Inner(file), held); }

int FileControl(sqlite3_file* file, int op, void* argument) {
    return Methods(file).xFileControl(Inner(file), op, argument);
}

int SectorSize(sqlite3_file* file) { return Methods(file).xSectorSize(Inner(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(Inner(file)); }

int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
    return Methods(file).xShmMap(Inner(file), page, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Methods(file).xShmLock(Inner(file), offset, n, flags);
}

void ShmBarrier(sqlite3_file* file) { Methods(file).xShmBarrier(Inner(file)); }
int ShmUnmap(sqlite3_file* file, int remove) { return Methods(file).xShmUnmap(Inner(file), remove); }

// SQLite only reads through mapped pages and still changes the file with `xWrite`, so mapping
// hides no step from the count.
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return Methods(file).xFetch(Inner(file), offset, amount, page);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Methods(file).xUnfetch(Inner(file), offset, page);
}

// The 3 tells SQLite that the shared memory methods (from version 2) and `Fetch` and `Unfetch`
// (from version 3) are there. The entries go by position, and a swap of two with the same
// signature, such as `Lock` and `Unlock`, would still compile.
constexpr sqlite3_io_methods kMethods{3,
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
                                      ShmMap,
                                      ShmLock,
                                      ShmBarrier,
                                      ShmUnmap,
                                      Fetch,
                                      Unfetch};

// Opens the real file in the space behind ours and shows SQLite our methods only if the real file
// has all those that `kMethods` promises.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(file);
    // One whole `CountedFile` further on, where `szOsFile` has reserved the room. With 8-byte
    // pointers that is byte 16.
    counted->inner = reinterpret_cast<sqlite3_file*>(counted + 1);
    const int result = real->xOpen(real, name, counted->inner, flags, outFlags);
    // SQLite closes a file whose methods are set, even when its opening failed.
    counted->base.pMethods = counted->inner->pMethods && counted->inner->pMethods->iVersion >= 3 ? &kMethods : nullptr;
    // SQLite will not close a file whose methods are null, so a real file that is open but too old
    // in its methods is closed here.
    if (!counted->base.pMethods && counted->inner->pMethods) counted->inner->pMethods->xClose(counted->inner);
    // An accepted file and a failed opening both pass on the real result. A file that opened but
    // was turned down for its version would otherwise report success, so it becomes
    // SQLITE_CANTOPEN.
    return counted->base.pMethods || result != SQLITE_OK ? result : SQLITE_CANTOPEN;
}

// Works on a name rather than an open file, so it goes straight to `real`. The folder sync that
// `syncFolder` asks for belongs to the same step.
int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    DiskSteps::Step();
    return real->xDelete(real, name, syncFolder);
}

// Here and below the real file system receives itself as the first argument, not our `vfs`,
// because it may look up its own data there.
int Access(sqlite3_vfs*, const char* name, int flags, int* result) { return real->xAccess(real, name, flags, result); }

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}

int Randomness(sqlite3_vfs*, int size, char* out) { return real->xRandomness(real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return real->xSleep(real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* now) { return real->xCurrentTime(real, now); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return real->xGetLastError(real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return real->xCurrentTimeInt64(real, now); }
void* DlOpen(sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); }
void DlError(sqlite3_vfs*, int size, char* out) { real->xDlError(real, size, out); }
// Read from the inside out: a function that returns a pointer to a function, the type that SQLite
// prescribes for `xDlSym`.
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))() { return real->xDlSym(real, library, symbol); }
void DlClose(sqlite3_vfs*, void* library) { real->xDlClose(real, library); }

// SQLite keeps a pointer to this and links it into its list, so it must outlive every use. Fields
// not set below, such as the link, start as zero.
sqlite3_vfs vfs{};

}  // namespace

const char* InstallCountingVfs() {
    static std::once_flag once;
    // Callers on other threads wait until the first has finished, so the name is registered by the
    // time anyone receives it.
    std::call_once(once, [] {
        // Null asks for the default file system.
        real = sqlite3_vfs_find(nullptr);
        // Version 2 brings in `xCurrentTimeInt64`; the system call overrides of version 3 are not
        // offered.
        vfs.iVersion = 2;
        // SQLite allocates this many bytes for each file: our part, then as much as the real file
        // system wants for its own.
        vfs.szOsFile = static_cast<int>(sizeof(CountedFile)) + real->szOsFile;
        vfs.mxPathname = real->mxPathname;
        vfs.zName = kName;
        vfs.xOpen = Open;
        vfs.xDelete = Delete;
        vfs.xAccess = Access;
        vfs.xFullPathname = FullPathname;
        vfs.xRandomness = Randomness;
        vfs.xSleep = Sleep;
        vfs.xCurrentTime = CurrentTime;
        vfs.xGetLastError = GetLastError;
        vfs.xCurrentTimeInt64 = CurrentTimeInt64;
        vfs.xDlOpen = DlOpen;
        vfs.xDlError = DlError;
        vfs.xDlSym = DlSym;
        vfs.xDlClose = DlClose;
        // The 0 keeps the former default in place, so a database is counted only when it is opened
        // with this name.
        sqlite3_vfs_register(&vfs, 0);
    });
    return kName;
}

}  // namespace orvandel
