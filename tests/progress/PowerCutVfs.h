#pragma once

#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// A SQLite file system for tests that loses power on demand, the way
// SQLite's own crash tests do. Files live in memory; what is written stays
// apart from what a sync has made durable, and a power cut keeps only the
// durable part. While installed it is the default file system, so the
// program's store opens on it unchanged.
class PowerCutVfs {
public:
    PowerCutVfs();
    ~PowerCutVfs();
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    // The power goes out once `writes` more writes have been made: later
    // writes, syncs and deletions do nothing, as in a machine that stopped.
    void cutPowerAfter(int writes);
    bool isCut() const { return m_cut; }
    // The machine starts again: every file is what its last sync left, the
    // shared memory of the write-ahead log is gone.
    void restart();

    struct Image {
        std::string current;
        std::string durable;
        bool exists = false;
        bool existsDurably = false;
        std::vector<std::unique_ptr<char[]>> sharedMemory;
    };

private:
    friend struct PowerCutFile;
    friend struct PowerCutVfsMethods;

    Image& image(const std::string& path) { return m_images[path]; }
    bool takeWrite();

    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_previous = nullptr;
    std::map<std::string, Image> m_images;
    int m_writesLeft = -1;
    bool m_cut = false;
    int m_anonymous = 0;
};
