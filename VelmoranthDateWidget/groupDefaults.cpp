/*
 * Keeps one read-only suite across calls, reopens it when its path changes and reloads it when the
 * file's stamp differs from the one seen last.
 */
#include "groupDefaults.h"

#include "FileStamp.h"

#include <SettingsSuite.h>

#include <memory>

vl::SettingsSuite* groupDefaults() {
    static std::unique_ptr<vl::SettingsSuite> suite;
    static FileStamp read;
    const QString path = vl::SettingsSuite::suitePath(vl::SettingsSuite::sharedGroupSuiteName());
    const FileStamp now = FileStamp::of(path);
    if (!suite || suite->filePath() != path)
        suite = vl::SettingsSuite::openReadOnly(path);
    else if (!(now == read))
        suite->reload();
    read = now;
    return suite.get();
}
