/*
 * Registers a SQLite VFS as the default that wraps the previous default and forwards every call to
 * it. Files whose path starts with the watched folder can be made to fail. The fault is one atomic
 * value shared by every file. It is read again on each open, write, shared-memory map and delete,
 * so a change takes effect at the next operation. Each made-up failure returns a SQLite error and
 * stores the errno the system would have set; the last-error call hands that back once. All of
 * this state lives in file-level globals that each constructor overwrites.
 */
#include "StoreFileFaults.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <utility>
#include <unistd.h>

namespace {

using Fault = StoreFileFaults::Fault;

// The VFS that was the default when the object was made; every forwarded call ends up there.
sqlite3_vfs* realVfs = nullptr;
// The watched prefix, in the file system's encoding, ends in a slash, so "/tmp/a/" does not match
// "/tmp/ab/x".
std::string watchedFolder;
std::atomic<Fault> currentFault{Fault::none};
// The error number the last made-up failure stands for, as the system would
// have set it; SQLite asks for it right after the failure.
thread_local int madeUpError = 0;

// Each file block SQLite allocates starts with this wrapper. The real VFS's file follows it in the
// same block, which szOsFile sizes for both.
struct FaultyFile {
    sqlite3_file base;
    sqlite3_file* real;
    // Kept as the pointer given at open, not copied.
    const char* name;
    // Decided once, at open.
    bool watched;
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}

bool isWatched(const char* name) {
    // A null name, which SQLite uses for temporary files, is never watched.
    return name && std::string(name).starts_with(watchedFolder);
}

bool exists(const std::string& name) {
    // F_OK tests only whether the file exists.
    return ::access(name.c_str(), F_OK) == 0;
}

int fail(int code, int error) {
    madeUpError = error;
    return code;
}

Fault faultOn(sqlite3_file* file) {
    // Unwatched files never see a fault; watched files read the current fault on every call.
    return reinterpret_cast<FaultyFile*>(file)->watched ? currentFault.load() : Fault::none;
}

int faultyWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_int64 size = 0;
    // A full disk still takes writes inside the space a file already has.
    if (faultOn(file) == Fault::diskFull && real(file)->pMethods->xFileSize(real(file), &size) == SQLITE_OK &&
        offset + amount > size)
        return fail(SQLITE_FULL, ENOSPC);
    return real(file)->pMethods->xWrite(real(file), data, amount, offset);
}

int faultyShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
    const Fault fault = faultOn(file);
    // In a read-only folder, the -shm file can only be mapped if it already exists.
    if (fault == Fault::readOnlyFolder && !exists(std::string(reinterpret_cast<FaultyFile*>(file)->name) + "-shm"))
        return fail(SQLITE_CANTOPEN, EROFS);
    // A map that needs extending is first tried without extending. If the region already exists,
    // or the real call fails, that result stands. Otherwise the region would need new space, so
    // the map fails.
    if (fault == Fault::diskFull && extend) {
        const int found = real(file)->pMethods->xShmMap(real(file), region, size, 0, mapped);
        if (found != SQLITE_OK || *mapped)
            return found;
        return fail(SQLITE_IOERR_SHMSIZE, ENOSPC);
    }
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, mapped);
}

// A version 3 method table; every entry forwards to the real file, except write and shared-memory
// map.
const sqlite3_io_methods faultyMethods = {
    3,
    [](sqlite3_file* file) { return real(file)->pMethods->xClose(real(file)); },
    [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
        return real(file)->pMethods->xRead(real(file), data, amount, offset);
    },
    faultyWrite,
    [](sqlite3_file* file, sqlite3_int64 size) { return real(file)->pMethods->xTruncate(real(file), size); },
    [](sqlite3_file* file, int flags) { return real(file)->pMethods->xSync(real(file), flags); },
    [](sqlite3_file* file, sqlite3_int64* size) { return real(file)->pMethods->xFileSize(real(file), size); },
    [](sqlite3_file* file, int lock) { return real(file)->pMethods->xLock(real(file), lock); },
    [](sqlite3_file* file, int lock) { return real(file)->pMethods->xUnlock(real(file), lock); },
    [](sqlite3_file* file, int* reserved) { return real(file)->pMethods->xCheckReservedLock(real(file), reserved); },
    [](sqlite3_file* file, int op, void* argument) {
        return real(file)->pMethods->xFileControl(real(file), op, argument);
    },
    [](sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); },
    [](sqlite3_file* file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); },
    faultyShmMap,
    [](sqlite3_file* file, int offset, int count, int flags) {
        return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
    },
    [](sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); },
    [](sqlite3_file* file, int deleteFlag) { return real(file)->pMethods->xShmUnmap(real(file), deleteFlag); },
    [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
        return real(file)->pMethods->xFetch(real(file), offset, amount, page);
    },
    [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
        return real(file)->pMethods->xUnfetch(real(file), offset, page);
    },
};

int faultyOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* openedFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    // pMethods stays null until the real open succeeds, so SQLite does not call xClose on a failed
    // open.
    faulty->base.pMethods = nullptr;
    // The real file lives right after the wrapper, in the room szOsFile added.
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    faulty->name = name;
    faulty->watched = isWatched(name);
    const Fault fault = faulty->watched ? currentFault.load() : Fault::none;
    const bool writable = flags & SQLITE_OPEN_READWRITE;
    // A read-only folder blocks every writable open under it. A read-only file blocks only
    // writable opens of the main database.
    const bool readOnly = (fault == Fault::readOnlyFolder && writable) ||
                          (fault == Fault::readOnlyFile && writable && (flags & SQLITE_OPEN_MAIN_DB));
    // Nothing can be created under a read-only fault, so a missing file cannot be opened.
    if (readOnly && !exists(name))
        return fail(SQLITE_CANTOPEN, EROFS);
    // As the system's layer does when a file cannot be opened for writing.
    const int used = readOnly ? (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY : flags;
    // With the read-only flags, the real VFS opens the existing file read-only and reports that
    // through openedFlags.
    const int opened = realVfs->xOpen(realVfs, name, faulty->real, used, openedFlags);
    if (opened == SQLITE_OK)
        faulty->base.pMethods = &faultyMethods;
    return opened;
}

int faultyDelete(sqlite3_vfs*, const char* name, int syncFolder) {
    // Only a read-only folder blocks deletes; the other faults let them through.
    if (isWatched(name) && currentFault.load() == Fault::readOnlyFolder)
        return fail(SQLITE_IOERR_DELETE, EROFS);
    return realVfs->xDelete(realVfs, name, syncFolder);
}

int lastError(sqlite3_vfs*, int size, char* text) {
    // std::exchange returns the made-up error and clears it, so it is reported once; the text
    // buffer is left untouched in that case.
    if (madeUpError)
        return std::exchange(madeUpError, 0);
    return realVfs->xGetLastError(realVfs, size, text);
}

sqlite3_vfs faultyVfs;

}  // namespace

StoreFileFaults::StoreFileFaults(const QString& folder) {
    // A null name asks SQLite for the current default VFS.
    realVfs = sqlite3_vfs_find(nullptr);
    // encodeName gives the path in the file system's bytes, the form in which SQLite passes file
    // names.
    watchedFolder = QFile::encodeName(QDir(folder).absolutePath() + QLatin1Char('/')).toStdString();
    faultyVfs = sqlite3_vfs{};
    // Version 2 covers every field up to xCurrentTimeInt64; the later system-call hooks stay
    // unset.
    faultyVfs.iVersion = 2;
    // Each file block holds the wrapper followed by the real VFS's file.
    faultyVfs.szOsFile = int(sizeof(FaultyFile)) + realVfs->szOsFile;
    faultyVfs.mxPathname = realVfs->mxPathname;
    faultyVfs.zName = "velmoranth-faults";
    faultyVfs.xOpen = faultyOpen;
    faultyVfs.xDelete = faultyDelete;
    faultyVfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
        return realVfs->xAccess(realVfs, name, flags, result);
    };
    faultyVfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* path) {
        return realVfs->xFullPathname(realVfs, name, size, path);
    };
    faultyVfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); };
    faultyVfs.xDlError = [](sqlite3_vfs*, int size, char* text) { realVfs->xDlError(realVfs, size, text); };
    faultyVfs.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
        return realVfs->xDlSym(realVfs, library, symbol);
    };
    faultyVfs.xDlClose = [](sqlite3_vfs*, void* library) { realVfs->xDlClose(realVfs, library); };
    faultyVfs.xRandomness = [](sqlite3_vfs*, int size, char* bytes) {
        return realVfs->xRandomness(realVfs, size, bytes);
    };
    faultyVfs.xSleep = [](sqlite3_vfs*, int microseconds) { return realVfs->xSleep(realVfs, microseconds); };
    faultyVfs.xCurrentTime = [](sqlite3_vfs*, double* now) { return realVfs->xCurrentTime(realVfs, now); };
    faultyVfs.xGetLastError = lastError;
    faultyVfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) {
        return realVfs->xCurrentTimeInt64(realVfs, now);
    };
    currentFault = Fault::none;
    // The 1 makes this VFS the default for connections opened after this point.
    sqlite3_vfs_register(&faultyVfs, 1);
}

StoreFileFaults::~StoreFileFaults() {
    sqlite3_vfs_unregister(&faultyVfs);
    // Clears the fault, so a later instance starts with none.
    currentFault = Fault::none;
}

void StoreFileFaults::set(Fault fault) {
    currentFault = fault;
}
