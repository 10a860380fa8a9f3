#pragma once

#include <QUrl>

#include <functional>

namespace vl {

// Hands web addresses and mail links to the desktop's own programs: the
// browser, the mail program. The program never opens them itself.
class SystemHandOff {
public:
    // Whether a program of the desktop took the address. Told once, on the
    // main thread and never from inside open().
    using Completion = std::function<void(bool opened)>;

    virtual ~SystemHandOff() = default;

    // Asks the desktop to open `url` in the program registered for its
    // scheme; a desktop without one for it opens nothing.
    virtual void open(const QUrl& url, Completion completion = {}) = 0;

    // The desktop's.
    static SystemHandOff& shared();
    // Tests hand in their own; null returns to the desktop's.
    static void setSharedForTesting(SystemHandOff* handOff);
};

}  // namespace vl
