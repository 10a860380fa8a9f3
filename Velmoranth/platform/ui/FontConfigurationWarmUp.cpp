#include "FontConfigurationWarmUp.h"

#include "SystemFont.h"

#include <fontconfig/fontconfig.h>

#include <utility>

namespace vl {

// Loading the configuration is safe from any thread; a second caller at the
// same moment would only build it again and drop its copy.
FontConfigurationWarmUp::FontConfigurationWarmUp()
    : m_thread([files = m_interfaceFonts.get_future()]() mutable {
          FcInit();
          addInterfaceFontsToConfiguration(files.get());
      }) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp() {
    finish();
}

void FontConfigurationWarmUp::addInterfaceFonts() {
    if (std::exchange(m_interfaceFontsGiven, true))
        return;
    m_interfaceFonts.set_value(interfaceFontFiles());
}

void FontConfigurationWarmUp::finish() {
    if (!std::exchange(m_interfaceFontsGiven, true))
        m_interfaceFonts.set_value({});
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace vl
