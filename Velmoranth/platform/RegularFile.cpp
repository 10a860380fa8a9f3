/*
 * Opens a path read-only with POSIX calls, classifies it with fstat on the open descriptor, and
 * reads bounded amounts in chunks. The descriptor stays open until the object is destroyed. The
 * status set by the constructor decides whether read() does anything.
 */
#include "RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vl {

namespace {

constexpr qint64 chunkBytes = 64 * 1024;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

RegularFile::RegularFile(const QString& path) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer. O_NOCTTY stops a terminal
    // from becoming the controlling terminal. O_CLOEXEC keeps the descriptor out of child
    // processes.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        // Only ENOENT and ENOTDIR mean absent; any other error, such as EACCES, means unreadable.
        m_status = errno == ENOENT || errno == ENOTDIR ? Status::absent : Status::unreadable;
        m_problem = systemError(errno);
        return;
    }
    struct stat info {};
    // When fstat fails, the status stays at its initial unreadable value and the open descriptor
    // is closed by the destructor.
    if (::fstat(m_fd, &info) != 0) {
        m_problem = systemError(errno);
        return;
    }
    m_status = S_ISREG(info.st_mode) ? Status::open : Status::notRegular;
    m_size = info.st_size;
}

RegularFile::~RegularFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<QByteArray> RegularFile::read(qint64 most) {
    if (m_status != Status::open)
        return std::nullopt;
    QByteArray data;
    while (data.size() < most) {
        const qsizetype before = data.size();
        // Grows by at most 64 KiB at a time. For most = 100000, the first pass asks for 65536
        // bytes and the second for 34464. A `most` of zero or less returns an empty array.
        data.resize(before + qsizetype(std::min(chunkBytes, most - before)));
        const ssize_t got = ::read(m_fd, data.data() + before, size_t(data.size() - before));
        // errno is saved at once, before resize can change it.
        const int error = errno;
        // Shrinks the buffer to what was actually read, so a short or failed read leaves no
        // unfilled bytes.
        data.resize(before + std::max<qsizetype>(got, 0));
        if (got < 0 && error == EINTR)
            continue;
        if (got < 0) {
            m_problem = systemError(error);
            return std::nullopt;
        }
        // Zero means end of file, so fewer bytes than `most` are returned.
        if (got == 0)
            break;
    }
    return data;
}

}  // namespace vl
