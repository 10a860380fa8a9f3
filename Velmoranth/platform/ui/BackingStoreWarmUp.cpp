#include "BackingStoreWarmUp.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace vl {

namespace {

// Faults in the pages under `data` without changing a byte of them. Where the
// kernel cannot, they are faulted in as they are painted, as before.
void populate(const uchar* data, qsizetype size) {
#ifdef MADV_POPULATE_WRITE
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(data) + std::uintptr_t(size);
    madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

void warmUp(QWidget& window) {
    QBackingStore* store = window.backingStore();
    if (!store)
        return;
    // The size the first paint asks for, so the store is not made again then.
    store->resize(window.size());
    // Scaled for a high-density screen, the store hands out its pixels only
    // while painting; it is left as it is then.
    const QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* image = static_cast<const QImage*>(device);
    populate(image->constBits(), image->sizeInBytes());
}

class FirstExpose : public QObject {
public:
    explicit FirstExpose(QWidget& window) : QObject(window.windowHandle()), m_window(&window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && m_window) {
            watched->removeEventFilter(this);
            warmUp(*m_window);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

}  // namespace

void warmUpBackingStore(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!handle)
        return;
    handle->installEventFilter(new FirstExpose(window));
}

}  // namespace vl
