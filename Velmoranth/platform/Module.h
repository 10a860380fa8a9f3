#pragma once

#include <QString>

#include <memory>

class QLibrary;

namespace vl {

class Console;

// A part of the program built as a loadable module beside it (the web engine,
// the 3D scene view, the classifier runtime, the sound output), so that a
// start which never needs it never maps its libraries. The module is loaded
// the first time one of its symbols is asked for and stays loaded for the
// rest of the process: what it made may outlive any caller.
class Module {
public:
    // `name` without folder or suffix ("velmoranth_media"); looked for only
    // in the program's own folders (../lib beside the program, then beside
    // it), never in the working directory or a search path.
    explicit Module(QString name, Console& console);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // The address of `symbol`, loading the module on first use. Null when the
    // module or the symbol is missing; that is said once on the console, and
    // the module is not looked for again.
    void* resolve(const char* symbol);
    // The function `symbol` of type F.
    template <typename F>
    F function(const char* symbol) {
        return reinterpret_cast<F>(resolve(symbol));
    }

    bool isLoaded() const;
    const QString& name() const { return m_name; }
    QString fileName() const;

private:
    QString path() const;
    bool load();

    QString m_name;
    Console& m_console;
    std::unique_ptr<QLibrary> m_library;
    bool m_tried = false;
    bool m_failed = false;
};

}  // namespace vl
