#include "BackingStoreWarmUp.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The share of the pages under an image's pixels that are in memory.
double residentShare(const QImage& image) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(image.constBits()) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(image.constBits()) + std::uintptr_t(image.sizeInBytes());
    std::vector<unsigned char> pages((end - start + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(start), end - start, pages.data()) != 0)
        return -1;
    qsizetype resident = 0;
    for (unsigned char flags : pages)
        resident += flags & 1;
    return double(resident) / double(pages.size());
}

// Paints itself whole, so nothing but the store itself has touched its pixels
// when the first paint event comes; notes how many were in memory then.
class OpaqueWindow : public QWidget {
public:
    OpaqueWindow() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        resize(1180, 900);
    }

    std::optional<double> residentAtFirstPaint;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!residentAtFirstPaint) {
            const auto* image = dynamic_cast<const QImage*>(backingStore()->paintDevice());
            residentAtFirstPaint = image ? residentShare(*image) : -1;
        }
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

// The pages of a window's pixels are put in at once when it is first exposed,
// not faulted in one by one as its first paint reaches them.
TEST(BackingStoreWarmUpTest, TheStoresPixelsAreInMemoryWhenTheFirstPaintBegins) {
    for (const bool warmedUp : {false, true}) {
        SCOPED_TRACE(warmedUp ? "warmed up" : "as Qt leaves it");
        OpaqueWindow window;
        window.show();
        if (warmedUp)
            vl::warmUpBackingStore(window);
        ASSERT_TRUE(QTest::qWaitFor([&window] { return window.residentAtFirstPaint.has_value(); }));
        if (warmedUp)
            EXPECT_EQ(*window.residentAtFirstPaint, 1.0);
        else
            EXPECT_LT(*window.residentAtFirstPaint, 0.5);
        EXPECT_EQ(window.backingStore()->size(), window.size());
    }
}

}  // namespace
