#pragma once

#include <QString>

#include <sys/stat.h>

// What tells one version of a file from the next. The program replaces the
// files the widgets read by a rename, so the inode changes with every write,
// and the modification time in nanoseconds catches anything written in place.
struct FileStamp {
    bool exists = false;
    // Anything else at the path (a folder, a FIFO, a device) is never read.
    bool regular = false;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    static FileStamp of(const QString& path);

    bool operator==(const FileStamp& other) const;
};
