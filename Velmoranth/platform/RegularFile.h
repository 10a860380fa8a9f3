#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vl {

// A file opened to be read as data. It is opened without waiting, so a FIFO
// at the path never holds the reader up, and its type is taken from the open
// file itself, so nothing put at the path after a look at it is read. Only a
// regular file is open, and no more of it is read than the reader asks for.
class RegularFile {
public:
    enum class Status { open, absent, notRegular, unreadable };

    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    Status status() const { return m_status; }
    // Why the file could not be opened, or why the last read failed.
    const QString& problem() const { return m_problem; }
    // Its size in bytes when open.
    qint64 size() const { return m_size; }
    // The next `most` bytes, fewer at the end of the file; none when the file
    // is not open or reading fails.
    std::optional<QByteArray> read(qint64 most);

private:
    int m_fd = -1;
    Status m_status = Status::unreadable;
    qint64 m_size = 0;
    QString m_problem;
};

}  // namespace vl
