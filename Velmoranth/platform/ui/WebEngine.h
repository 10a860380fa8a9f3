#pragma once

#include <QString>

class QWidget;

namespace vl {

class WebPage;

// The embedded web engine. It lives in a module of its own (loaded through
// vl::Module) that is loaded with the first page, or by warmUp(), so a start
// that shows no page never loads it.
//
// For screens that will show a web page soon: call WebEngine::warmUp() once
// the screen has painted (never at start), and the first page then appears
// without waiting for the engine. It is cheap to call again, and without the
// module it does nothing (said once on the console).
class WebEngine {
public:
    // Every page of the program shows its own local content, so all share one
    // renderer process: a new page then shows in tens of milliseconds instead
    // of waiting for a renderer process of its own to start. Read once, when
    // the engine starts; later calls change nothing.
    static void prepare();

    // Loads the engine and starts its renderer process with an empty page
    // that no window shows, so it changes nothing on screen. The work is
    // spread over a few passes of the main queue; calls after the first
    // change nothing.
    static void warmUp();

    // A new page in a widget under `parent`; none, said once on the console,
    // when the engine's module cannot be loaded.
    static WebPage* makePage(QWidget* parent);
    static bool isLoaded();

    static inline const char* const moduleName = "velmoranth_webengine";
};

}  // namespace vl
