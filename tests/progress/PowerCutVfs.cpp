/*
 * Implements the in-memory SQLite file system declared in the header. PowerCutFile ties each open
 * sqlite3_file to its owning PowerCutVfs and path. The static callbacks in PowerCutVfsMethods read
 * and change the Image kept for that path. Every write passes through takeWrite, which counts down
 * to the cut; sync copies current data to durable, and restart rolls every image back to it.
 * Randomness, sleep and time go to the default file system that was in place before this one.
 */
#include "PowerCutVfs.h"

#include <algorithm>
#include <cstring>

// SQLite hands open raw storage of szOsFile bytes, so `base` must come first for the casts from
// sqlite3_file*. The path is kept as a pointer: it is allocated in open and deleted in close.
struct PowerCutFile {
    sqlite3_file base;
    PowerCutVfs* vfs;
    std::string* path;
};

namespace {

// Recovers the owner from pAppData, which the constructor sets to `this`.
PowerCutVfs* owner(sqlite3_vfs* vfs) {
    return static_cast<PowerCutVfs*>(vfs->pAppData);
}

}  // namespace

struct PowerCutVfsMethods {
    // Uses map operator[], so an unknown path gets an empty Image.
    static PowerCutVfs::Image& image(sqlite3_file* file) {
        auto* f = reinterpret_cast<PowerCutFile*>(file);
        return f->vfs->image(*f->path);
    }
    static PowerCutVfs& vfs(sqlite3_file* file) { return *reinterpret_cast<PowerCutFile*>(file)->vfs; }

    static int close(sqlite3_file* file) {
        delete reinterpret_cast<PowerCutFile*>(file)->path;
        return SQLITE_OK;
    }
    // Example: a 100-byte file read for 64 bytes at offset 80 gives available = min(64, 20) = 20.
    // Those 20 bytes are copied and the other 44 are zero-filled, as SQLite requires on a short
    // read. An offset past the end clamps available to 0.
    static int read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
        const std::string& data = image(file).current;
        const auto available = std::max<sqlite3_int64>(0, std::min<sqlite3_int64>(amount, sqlite3_int64(data.size()) - offset));
        if (available > 0)
            std::memcpy(out, data.data() + offset, size_t(available));
        if (available < amount) {
            std::memset(static_cast<char*>(out) + available, 0, size_t(amount - available));
            return SQLITE_IOERR_SHORT_READ;
        }
        return SQLITE_OK;
    }
    // After the cut the write reports success but changes nothing. The write that uses up the
    // count still lands. Growing the file zero-fills any gap.
    static int write(sqlite3_file* file, const void* in, int amount, sqlite3_int64 offset) {
        if (!vfs(file).takeWrite())
            return SQLITE_OK;
        std::string& data = image(file).current;
        if (sqlite3_int64(data.size()) < offset + amount)
            data.resize(size_t(offset + amount), '\0');
        std::memcpy(data.data() + offset, in, size_t(amount));
        return SQLITE_OK;
    }
    // A truncate is ignored once the power is cut, and it touches only the current data.
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        if (!vfs(file).isCut())
            image(file).current.resize(size_t(size));
        return SQLITE_OK;
    }
    // Sync is the only step that makes data durable: the whole current content and its existence
    // are copied.
    static int sync(sqlite3_file* file, int) {
        if (vfs(file).isCut())
            return SQLITE_OK;
        PowerCutVfs::Image& kept = image(file);
        kept.durable = kept.current;
        kept.existsDurably = kept.exists;
        return SQLITE_OK;
    }
    static int fileSize(sqlite3_file* file, sqlite3_int64* size) {
        *size = sqlite3_int64(image(file).current.size());
        return SQLITE_OK;
    }
    // Also serves as xUnlock in the table; every lock is granted.
    static int lock(sqlite3_file*, int) { return SQLITE_OK; }
    static int checkReservedLock(sqlite3_file*, int* reserved) {
        *reserved = 0;
        return SQLITE_OK;
    }
    static int fileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
    static int sectorSize(sqlite3_file*) { return 512; }
    // No promises of atomic or ordered writes: SQLite takes its most careful path.
    static int deviceCharacteristics(sqlite3_file*) { return 0; }
    // Regions belong to the file's image and start zeroed. A missing region without `extend`
    // returns null with SQLITE_OK. None of this memory is durable.
    static int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
        auto& regions = image(file).sharedMemory;
        if (int(regions.size()) <= region) {
            if (!extend) {
                *out = nullptr;
                return SQLITE_OK;
            }
            while (int(regions.size()) <= region) {
                regions.push_back(std::make_unique<char[]>(size_t(size)));
                std::memset(regions.back().get(), 0, size_t(size));
            }
        }
        *out = regions[size_t(region)].get();
        return SQLITE_OK;
    }
    static int shmLock(sqlite3_file*, int, int, int) { return SQLITE_OK; }
    static void shmBarrier(sqlite3_file*) {}
    static int shmUnmap(sqlite3_file* file, int deleteFlag) {
        if (deleteFlag)
            image(file).sharedMemory.clear();
        return SQLITE_OK;
    }

    // Version 2 of the table includes the shared-memory methods; the fetch and unfetch slots stay
    // null.
    static const sqlite3_io_methods* ioMethods() {
        static const sqlite3_io_methods methods = {
            2,        close, read, write, truncate, sync, fileSize, lock, lock, checkReservedLock, fileControl,
            sectorSize, deviceCharacteristics, shmMap, shmLock, shmBarrier, shmUnmap, nullptr, nullptr};
        return &methods;
    }

    // A null name gets a unique "temporary-N" path. Creating a file sets `exists` but not
    // `existsDurably`, so a cut before its first sync makes the file vanish again. Reopening an
    // existing file keeps its data.
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        PowerCutVfs& self = *owner(vfs);
        const std::string path = name ? std::string(name) : "temporary-" + std::to_string(++self.m_anonymous);
        PowerCutVfs::Image& kept = self.image(path);
        if (!kept.exists) {
            if (!(flags & SQLITE_OPEN_CREATE))
                return SQLITE_CANTOPEN;
            kept.exists = true;
            kept.current.clear();
        }
        auto* f = reinterpret_cast<PowerCutFile*>(file);
        f->base.pMethods = ioMethods();
        f->vfs = &self;
        f->path = new std::string(path);
        if (outFlags)
            *outFlags = flags;
        return SQLITE_OK;
    }
    // A deletion lasts at once, as in SQLite's own crash tests: what a power
    // cut loses is written data that was never synced.
    static int remove(sqlite3_vfs* vfs, const char* name, int) {
        PowerCutVfs& self = *owner(vfs);
        if (self.isCut())
            return SQLITE_OK;
        // Resetting to a default Image clears the data, both existence flags and the shared memory
        // together.
        PowerCutVfs::Image& kept = self.image(name);
        kept = PowerCutVfs::Image();
        return SQLITE_OK;
    }
    // Uses find rather than image() so a query never creates an entry; the access flags are
    // ignored.
    static int access(sqlite3_vfs* vfs, const char* name, int, int* result) {
        const auto found = owner(vfs)->m_images.find(name);
        *result = found != owner(vfs)->m_images.end() && found->second.exists;
        return SQLITE_OK;
    }
    static int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
        sqlite3_snprintf(size, out, "%s", name);
        return SQLITE_OK;
    }
    static int randomness(sqlite3_vfs* vfs, int size, char* out) {
        return owner(vfs)->m_previous->xRandomness(owner(vfs)->m_previous, size, out);
    }
    static int sleep(sqlite3_vfs* vfs, int microseconds) {
        return owner(vfs)->m_previous->xSleep(owner(vfs)->m_previous, microseconds);
    }
    static int currentTime(sqlite3_vfs* vfs, double* now) {
        return owner(vfs)->m_previous->xCurrentTime(owner(vfs)->m_previous, now);
    }
    static int lastError(sqlite3_vfs*, int, char*) { return 0; }
};

// Records the current default before registering, both to delegate to it and to restore it. The 1
// passed to register makes this the default file system.
PowerCutVfs::PowerCutVfs() {
    m_previous = sqlite3_vfs_find(nullptr);
    m_vfs.iVersion = 1;
    m_vfs.szOsFile = sizeof(PowerCutFile);
    m_vfs.mxPathname = 512;
    m_vfs.zName = "powercut";
    m_vfs.pAppData = this;
    m_vfs.xOpen = PowerCutVfsMethods::open;
    m_vfs.xDelete = PowerCutVfsMethods::remove;
    m_vfs.xAccess = PowerCutVfsMethods::access;
    m_vfs.xFullPathname = PowerCutVfsMethods::fullPathname;
    m_vfs.xRandomness = PowerCutVfsMethods::randomness;
    m_vfs.xSleep = PowerCutVfsMethods::sleep;
    m_vfs.xCurrentTime = PowerCutVfsMethods::currentTime;
    m_vfs.xGetLastError = PowerCutVfsMethods::lastError;
    sqlite3_vfs_register(&m_vfs, 1);
}

// Restores the file system that was the default before this one was registered.
PowerCutVfs::~PowerCutVfs() {
    sqlite3_vfs_unregister(&m_vfs);
    sqlite3_vfs_register(m_previous, 1);
}

// Example: writes = 3 lets three writes through, and the third sets the cut. A value of 0 or less
// cuts at once.
void PowerCutVfs::cutPowerAfter(int writes) {
    m_writesLeft = writes;
    m_cut = writes <= 0;
}

bool PowerCutVfs::takeWrite() {
    if (m_cut)
        return false;
    // A count of -1, as after restart, never reaches zero, so writes are then unlimited.
    if (m_writesLeft > 0 && --m_writesLeft == 0)
        m_cut = true;
    return true;
}

void PowerCutVfs::restart() {
    for (auto& [path, kept] : m_images) {
        kept.current = kept.durable;
        kept.exists = kept.existsDurably;
        // Shared memory is dropped because it never survives a restart.
        kept.sharedMemory.clear();
    }
    m_writesLeft = -1;
    m_cut = false;
}
