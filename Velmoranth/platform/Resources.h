#pragma once

#include <QString>
#include <QStringList>

namespace vl {

// Finds the program's resources by the names the code uses ("a.mp3",
// "Success5.caf", "kana_official" + "db"). This is the only place that knows
// how those names map onto the files shipped on this platform.
class Resources {
public:
    // Absolute path of the resource, or an empty string when it does not exist.
    static QString path(const QString& name, const QString& type = QString());

    // Every place path() looks for the resource, in its order, whether a file
    // is there or not: where a missing resource would be found once it comes.
    static QStringList candidates(const QString& name, const QString& type = QString());

    // A name with its extension ("a.mp3"), split and resolved like path().
    static QString pathForFileName(const QString& fileName);

    // The folders searched, in order: $VELMORANTH_RESOURCES, then the build or
    // install tree next to the executable.
    static QStringList roots();

    // The extension a requested type is stored under here ("mp3" -> "ogg").
    static QString storedType(const QString& type);

    // The sub-folder resources of a type live in ("ogg" -> "sounds").
    static QString folderFor(const QString& storedType);
};

}  // namespace vl
