/*
 * Maps a requested name and type onto candidate files. The type is lowercased and translated to
 * its stored extension, and that extension picks a sub-folder. Each root then gives the sub-folder
 * path first and the bare root path second. path() returns the first candidate that is an existing
 * file, as an absolute path. The roots are the environment override, if set, followed by two
 * folders relative to the program's folder.
 */
#include "Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace vl {

namespace {

// Sounds ship as Ogg Vorbis, scenes as QML and the classifier as ONNX.
const QHash<QString, QString>& typeMap() {
    // Keys are lowercase because storedType() lowercases first. Types not listed are stored under
    // their lowercased selves.
    static const QHash<QString, QString> map{
        {"mp3", "ogg"}, {"caf", "ogg"}, {"wav", "ogg"}, {"scn", "qml"}, {"mlmodelc", "onnx"}, {"mlmodel", "onnx"},
    };
    return map;
}

const QHash<QString, QString>& folderMap() {
    // A type missing here has no folder, so only the roots themselves are searched.
    static const QHash<QString, QString> map{
        {"ogg", "sounds"}, {"png", "images"}, {"jpg", "images"}, {"svg", "images"}, {"html", "articles"},
        {"otf", "fonts"},
    };
    return map;
}

// Stroke-order drawings ("03042_anim") keep a folder of their own beside the pictures.
QString folderOf(const QString& name, const QString& storedType) {
    // For example "03042_anim" as "svg" goes to "strokes", while "03042" as "svg" goes to
    // "images".
    if (storedType == "svg" && name.endsWith("_anim"))
        return QStringLiteral("strokes");
    return Resources::folderFor(storedType);
}

QString existing(const QString& candidate) {
    QFileInfo info(candidate);
    // isFile() keeps directories from matching. The path is made absolute but not canonical.
    return info.isFile() ? info.absoluteFilePath() : QString();
}

}  // namespace

QStringList Resources::roots() {
    QStringList result;
    const QString override = qEnvironmentVariable("VELMORANTH_RESOURCES");
    // An empty variable adds no root.
    if (!override.isEmpty())
        result << override;
    // Without an application object, only the override root is searched.
    if (QCoreApplication::instance()) {
        // Resources are looked up from pool threads too, and Qt works the
        // program's folder out on first use without a lock: once, here.
        static const QString appDir = QCoreApplication::applicationDirPath();
        result << appDir + "/../resources" << appDir + "/resources";
    }
    return result;
}

QString Resources::storedType(const QString& type) {
    const QString lower = type.toLower();
    return typeMap().value(lower, lower);
}

QString Resources::folderFor(const QString& storedType) {
    return folderMap().value(storedType);
}

QStringList Resources::candidates(const QString& name, const QString& type) {
    // Empty names, names containing "..", and absolute names give no candidates, so path() finds
    // nothing for them.
    if (name.isEmpty() || name.contains("..") || QDir::isAbsolutePath(name))
        return {};
    const QString stored = storedType(type);
    // With no type, the name is used as it is. "a" with "MP3" becomes "a.ogg" in "sounds", giving
    // root/sounds/a.ogg and then root/a.ogg for each root.
    const QString file = stored.isEmpty() ? name : name + "." + stored;
    const QString folder = folderOf(name, stored);
    QStringList places;
    for (const QString& root : roots()) {
        if (!folder.isEmpty())
            places << root + "/" + folder + "/" + file;
        places << root + "/" + file;
    }
    return places;
}

QString Resources::path(const QString& name, const QString& type) {
    for (const QString& candidate : candidates(name, type)) {
        if (QString found = existing(candidate); !found.isEmpty())
            return found;
    }
    return {};
}

QString Resources::pathForFileName(const QString& fileName) {
    // The last dot splits the name: "a.b.mp3" gives name "a.b" and type "mp3". With no dot or only
    // a leading dot (".x"), the whole name is looked up with no type.
    const int dot = fileName.lastIndexOf('.');
    if (dot <= 0)
        return path(fileName);
    return path(fileName.left(dot), fileName.mid(dot + 1));
}

}  // namespace vl
