#pragma once

#include <QStringList>

#include <future>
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

    // Adds the shipped interface font to the configuration on that thread,
    // once it is read, so the main thread never opens the files to register
    // them. Call once the application object exists: the files are found from
    // the program's folder.
    void addInterfaceFonts();
    // Waits for the configuration and the interface font. Call before the font
    // database is first read: it lists what the configuration holds then.
    void finish();

private:
    std::promise<QStringList> m_interfaceFonts;
    bool m_interfaceFontsGiven = false;
    std::thread m_thread;
};

}  // namespace vl
