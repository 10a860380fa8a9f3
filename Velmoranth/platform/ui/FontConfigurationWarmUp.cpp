#include "FontConfigurationWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace vl {

// Loading the configuration is safe from any thread; a second caller at the
// same moment would only build it again and drop its copy.
FontConfigurationWarmUp::FontConfigurationWarmUp() : m_thread([] { FcInit(); }) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp() {
    m_thread.join();
}

}  // namespace vl
