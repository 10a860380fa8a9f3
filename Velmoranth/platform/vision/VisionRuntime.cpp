#include "VisionRuntime.h"

#include "Console.h"
#include "Module.h"

namespace vl {

VisionRuntime* VisionRuntime::shared() {
    // The classifier loads off the main thread; a static's first use is
    // made once, whichever thread comes first.
    static VisionRuntime* runtime = [] {
        static Module module(moduleName, Console::standard());
        const auto get = module.function<VisionRuntime* (*)()>("velmoranth_vision_runtime");
        return get ? get() : nullptr;
    }();
    return runtime;
}

}  // namespace vl
