/*
 * Records a file's existence, kind, inode, size and nanosecond modification time through stat. A
 * failed stat gives an empty stamp, and equality compares every field.
 */
#include "FileStamp.h"

FileStamp FileStamp::of(const QString& path) {
    struct stat info {};
    if (::stat(path.toLocal8Bit().constData(), &info) != 0)
        return {};
    return {true, S_ISREG(info.st_mode), info.st_ino, info.st_size, info.st_mtim};
}

bool FileStamp::operator==(const FileStamp& other) const {
    return exists == other.exists && regular == other.regular && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}
