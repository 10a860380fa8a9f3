#pragma once

#include <QString>

class QWidget;

namespace vl {

class WebPage;

// The embedded web engine. It lives in a module of its own that is loaded
// with the first page, so a start that shows no page never loads it.
class WebEngine {
public:
    // Every page of the program shows its own local content, so all share one
    // renderer process: a new page then shows in tens of milliseconds instead
    // of waiting for a renderer process of its own to start. Read once, when
    // the engine starts; later calls change nothing.
    static void prepare();

    // A new page in a widget under `parent`; none, said once on the console,
    // when the engine's module cannot be loaded.
    static WebPage* makePage(QWidget* parent);
    static bool isLoaded();

    // The module's file name, looked for beside the program and in ../lib.
    static const QString moduleName;
};

}  // namespace vl
