#pragma once

#include <QString>

// A layer under SQLite, its default while the object lives, that makes the
// files under one folder fail as they would on a full disk, in a folder
// mounted read-only, or as a file that cannot be written; other files, and
// every file while there is no fault, pass straight through. Tests run as
// root, whom permission bits do not stop, so this stands in for them.
class StoreFileFaults {
public:
    enum class Fault { none, diskFull, readOnlyFolder, readOnlyFile };

    explicit StoreFileFaults(const QString& folder);
    ~StoreFileFaults();
    StoreFileFaults(const StoreFileFaults&) = delete;
    StoreFileFaults& operator=(const StoreFileFaults&) = delete;

    void set(Fault fault);
};
