#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstddef>

namespace vl {

// Replaces a file whole: the new content goes to a temporary file in the same
// folder, is synced, and is renamed over the old file, and then the folder is
// synced. A reader in another process, a crash or a full disk leaves the old
// file or the new one, never a part of either.
//
// Qt's QSaveFile (6.4) is not enough for what a learner keeps: when its buffered
// write runs out of space at commit, it still renames the short temporary file
// over the old one and reports success, so a full disk empties the file.
class AtomicFile {
public:
    // True when the file now holds `content`. Otherwise the old file is as it
    // was, no temporary file is left behind, and `error` (when given) says why.
    // A symbolic link is followed: its target is replaced and the link kept.
    static bool replace(const QString& path, QByteArrayView content, QString* error = nullptr);

    // The same for a fatal-signal handler, where nothing may allocate or
    // lock: `content` becomes the new file `path` by way of `temporary`, a
    // name in the same folder that the caller made beforehand and that is
    // never an existing file. True when `path` holds all of `content`;
    // otherwise neither file is left. The folder is not synced.
    static bool createInSignalHandler(const char* path, const char* temporary, const char* content,
                                      std::size_t size) noexcept;

    // What a test makes the disk do while a ScopedFaults lives.
    struct Faults {
        qint64 bytesUntilFull = -1;  // writes fail with "no space" after this many bytes in all; -1: never
        bool syncFails = false;      // syncing the temporary file fails
        bool renameFails = false;    // renaming it over the old file fails
    };

    class ScopedFaults {
    public:
        explicit ScopedFaults(Faults faults);
        ~ScopedFaults();
        ScopedFaults(const ScopedFaults&) = delete;
        ScopedFaults& operator=(const ScopedFaults&) = delete;
    };
};

}  // namespace vl
