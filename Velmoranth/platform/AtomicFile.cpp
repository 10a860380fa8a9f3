#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vl {

namespace {

// Atomics rather than a lock: a fatal-signal handler reads them too.
std::atomic<bool> faultsActive{false};
std::atomic<qint64> bytesUntilFull{-1};
std::atomic<bool> syncFails{false};
std::atomic<bool> renameFails{false};

// Counts down the bytes a test lets reach the disk; false once it is "full".
bool spendBytes(qint64 wanted, qint64& allowed) {
    qint64 left = faultsActive ? bytesUntilFull.load() : -1;
    do {
        if (left < 0) {
            allowed = wanted;
            return true;
        }
        allowed = std::min(wanted, left);
    } while (!bytesUntilFull.compare_exchange_weak(left, left - allowed));
    return allowed > 0;
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

// Each step below returns 0 or the errno of what failed.
int writeAll(int fd, QByteArrayView content) {
    const char* data = content.data();
    qint64 left = content.size();
    while (left > 0) {
        qint64 allowed = 0;
        if (!spendBytes(left, allowed))
            return ENOSPC;
        const ssize_t written = ::write(fd, data, size_t(allowed));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

// The old file's permissions carry over to its replacement.
int writeTemporary(int fd, QByteArrayView content, const struct stat* old) {
    if (const int problem = writeAll(fd, content))
        return problem;
    if (old && ::fchmod(fd, old->st_mode & 07777) != 0)
        return errno;
    if (faultsActive && syncFails)
        return EIO;
    return ::fsync(fd) == 0 ? 0 : errno;
}

int renameOver(const char* temporary, const char* target) {
    if (faultsActive && renameFails)
        return EROFS;
    return ::rename(temporary, target) == 0 ? 0 : errno;
}

// Fills the open temporary, closes it and renames it over the target; on any
// failure the temporary is removed. Safe in a signal handler.
int fillAndRename(int fd, const char* temporary, const char* target, QByteArrayView content,
                  const struct stat* old) {
    int problem = writeTemporary(fd, content, old);
    if (::close(fd) != 0 && problem == 0)
        problem = errno;
    if (problem == 0)
        problem = renameOver(temporary, target);
    if (problem != 0)
        ::unlink(temporary);
    return problem;
}

// A new, exclusive file beside the target. open() applies the umask to a new
// file's mode, as the program's other files get it.
int createTemporary(const QByteArray& target, QByteArray& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".tmp-" + QByteArray::number(::getpid()) + "-" + QByteArray::number(counter++);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The folder's entry for the new file is on disk only once the folder is
// synced; a file system that cannot sync folders is no reason to fail.
void syncFolder(const QByteArray& target) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::replace(const QString& path, QByteArrayView content, QString* error) {
    QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
    if (info.exists() && !info.isFile())
        return fail(error, QStringLiteral("not a regular file"));
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());

    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;

    QByteArray temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        return fail(error, systemError(errno));

    if (const int problem =
            fillAndRename(fd, temporary.constData(), target.constData(), content, replacing ? &old : nullptr))
        return fail(error, systemError(problem));
    syncFolder(target);
    return true;
}

bool AtomicFile::createInSignalHandler(const char* path, const char* temporary, const char* content,
                                       std::size_t size) noexcept {
    const int fd = ::open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd >= 0 && fillAndRename(fd, temporary, path, QByteArrayView(content, qsizetype(size)), nullptr) == 0;
}

AtomicFile::ScopedFaults::ScopedFaults(Faults faults) {
    bytesUntilFull = faults.bytesUntilFull;
    syncFails = faults.syncFails;
    renameFails = faults.renameFails;
    faultsActive = true;
}

AtomicFile::ScopedFaults::~ScopedFaults() {
    faultsActive = false;
}

}  // namespace vl
