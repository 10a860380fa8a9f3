/*
 * Keeps decoded clips by path in a hash, plus a list of paths ordered by use whose back is the
 * least recently used. A hit moves its path to the front; a miss decodes through the output,
 * counts the clip's bytes and trims from the back.
 */
#include "SoundClipCache.h"

#include "SoundOutput.h"

SoundClipCache::SoundClipCache(SoundOutput& output, qint64 capacity) : m_output(output), m_capacity(capacity) {}

std::shared_ptr<SoundClip> SoundClipCache::clip(const QString& path, QString* error) {
    if (auto found = m_entries.find(path); found != m_entries.end()) {
        // splice relinks the existing node at the front without copying it, so the iterator stored
        // in the entry stays valid.
        m_uses.splice(m_uses.begin(), m_uses, found->use);
        return found->clip;
    }
    auto decoded = m_output.decode(path, error);
    if (!decoded)
        return nullptr;
    m_uses.push_front(path);
    m_entries.insert(path, {decoded, m_uses.begin()});
    m_bytes += decoded->byteSize();
    dropOverCapacity();
    return decoded;
}

// The clip just asked for is never dropped, even when it alone is larger.
void SoundClipCache::dropOverCapacity() {
    while (m_bytes > m_capacity && m_uses.size() > 1) {
        const QString oldest = m_uses.back();
        m_uses.pop_back();
        m_bytes -= m_entries.value(oldest).clip->byteSize();
        m_entries.remove(oldest);
    }
}

void SoundClipCache::clear() {
    m_entries.clear();
    m_uses.clear();
    m_bytes = 0;
}
