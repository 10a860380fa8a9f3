#pragma once

#include <thread>

namespace vl {

// Reads the system's font configuration and caches on a thread of its own
// while the application and its first screen are made. The first text
// measured would otherwise wait for it on the main thread, some ten
// milliseconds before the first window can paint. The font database finds
// the configuration already loaded.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();

    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

private:
    std::thread m_thread;
};

}  // namespace vl
