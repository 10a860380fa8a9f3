/*
 * Finds a shared library named after the module, either in ../lib relative to the program's folder
 * or in that folder itself. It loads the library on the first symbol request and hands out symbol
 * addresses. Loading is tried once: m_tried makes later calls repeat the first result. m_failed
 * stops a missing symbol from printing after an earlier problem, so each module prints at most one
 * problem on the console.
 */
#include "Module.h"

#include "Console.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace vl {

Module::Module(QString name, Console& console) : m_name(std::move(name)), m_console(console) {}

// QLibrary leaves the library loaded when the handle goes (see the class comment).
Module::~Module() = default;

QString Module::fileName() const {
    return m_name + QStringLiteral(".so");
}

QString Module::path() const {
    // A test may run without an application object; the program always has one.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    // The first existing candidate wins and is returned with symlinks resolved. When neither
    // exists the result is empty, which load() reports as not found.
    for (const QString& candidate : {dir + "/../lib/" + fileName(), dir + "/" + fileName()}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return {};
}

bool Module::load() {
    // Later calls neither search nor print again; they return whether the first attempt kept a
    // library.
    if (m_tried)
        return m_library != nullptr;
    m_tried = true;
    const QString found = path();
    if (found.isEmpty()) {
        m_failed = true;
        m_console.print(QStringLiteral("Module %1 not found beside the program").arg(fileName()));
        return false;
    }
    auto library = std::make_unique<QLibrary>(found);
    if (!library->load()) {
        m_failed = true;
        m_console.print(QStringLiteral("Module %1 cannot be loaded: %2").arg(fileName(), library->errorString()));
        return false;
    }
    m_library = std::move(library);
    return true;
}

void* Module::resolve(const char* symbol) {
    if (!load())
        return nullptr;
    // A missing symbol returns null on every call but prints only once.
    void* address = reinterpret_cast<void*>(m_library->resolve(symbol));
    if (!address && !m_failed) {
        m_failed = true;
        m_console.print(QStringLiteral("Module %1 lacks %2").arg(fileName(), QString::fromLatin1(symbol)));
    }
    return address;
}

bool Module::isLoaded() const {
    return m_library != nullptr;
}

}  // namespace vl
