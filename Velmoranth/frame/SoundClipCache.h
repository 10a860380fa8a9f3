#pragma once

#include "SoundClip.h"

#include <QHash>
#include <QString>

#include <list>
#include <memory>

class SoundOutput;

// The decoded clips, least recently used dropped first once they hold more
// than the capacity, so memory has a ceiling however many sounds a sitting
// plays. A dropped clip still playing stays with the output until it ends;
// asked for again, it is decoded anew.
class SoundClipCache {
public:
    // About a minute of sound in the output's format: the clips of several
    // screens stay ready, a whole sitting's never pile up.
    static constexpr qint64 defaultCapacity = 12 * 1024 * 1024;

    explicit SoundClipCache(SoundOutput& output, qint64 capacity = defaultCapacity);

    // The clip of the file, decoded on first use or after it was dropped;
    // null, with `error` set, when it cannot be decoded.
    std::shared_ptr<SoundClip> clip(const QString& path, QString* error);

    bool contains(const QString& path) const { return m_entries.contains(path); }
    int count() const { return int(m_entries.size()); }
    qint64 byteSize() const { return m_bytes; }
    qint64 capacity() const { return m_capacity; }
    void clear();

private:
    struct Entry {
        std::shared_ptr<SoundClip> clip;
        std::list<QString>::iterator use;
    };
    void dropOverCapacity();

    SoundOutput& m_output;
    qint64 m_capacity;
    qint64 m_bytes = 0;
    QHash<QString, Entry> m_entries;
    // Most recently used first.
    std::list<QString> m_uses;
};
