#include "SettingsSuite.h"

#include "Clock.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vl {

namespace {

using Json = nlohmann::json;

SettingsSuite* standardOverride = nullptr;
SettingsSuite* sharedGroupOverride = nullptr;
SettingsSuite::SaveFailureHandler saveFailureHandler;

// An exclusive advisory lock on a file beside the suite, held while it lives;
// the system lets it go if the process dies.
class FileLock {
public:
    explicit FileLock(const QString& path) {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FileLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

QVariant fromJson(const Json& json) {
    switch (json.type()) {
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_integer:
        return qlonglong(json.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        const auto value = json.get<std::uint64_t>();
        if (value <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qlonglong(value);
        return double(value);
    }
    case Json::value_t::number_float:
        return json.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(json.get<std::string>());
    case Json::value_t::array: {
        QVariantList list;
        for (const Json& element : json)
            list << fromJson(element);
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        for (const auto& [key, value] : json.items())
            map.insert(QString::fromStdString(key), fromJson(value));
        return map;
    }
    default:
        return {};
    }
}

Json toJson(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return std::int64_t(value.toLongLong());
    case QMetaType::Double: {
        const double number = value.toDouble();
        return std::isfinite(number) ? Json(number) : Json();
    }
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QVariantList: {
        Json array = Json::array();
        for (const QVariant& element : value.toList())
            array.push_back(toJson(element));
        return array;
    }
    case QMetaType::QVariantMap: {
        Json object = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object[it.key().toStdString()] = toJson(it.value());
        return object;
    }
    default:
        return {};
    }
}

bool isInteger(const QVariant& value) {
    return value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int;
}

bool isNumber(const QVariant& value) {
    return isInteger(value) || value.typeId() == QMetaType::Double;
}

}  // namespace

SettingsSuite::SettingsSuite(QString filePath) : SettingsSuite(std::move(filePath), Clock::system()) {}

SettingsSuite::SettingsSuite(QString filePath, const Clock& clock) : SettingsSuite(std::move(filePath), clock, false) {}

SettingsSuite::SettingsSuite(QString filePath, const Clock& clock, bool readOnly)
    : m_path(std::move(filePath)), m_clock(&clock), m_readOnly(readOnly) {
    reload();
}

std::unique_ptr<SettingsSuite> SettingsSuite::openReadOnly(QString filePath) {
    return std::unique_ptr<SettingsSuite>(new SettingsSuite(std::move(filePath), Clock::system(), true));
}

QString SettingsSuite::standardSuiteName() {
    return QStringLiteral("standard");
}

QString SettingsSuite::sharedGroupSuiteName() {
    return QStringLiteral("group.velmoranth.share");
}

QString SettingsSuite::suitePath(const QString& suiteName) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + "/velmoranth/" + suiteName + ".json";
}

SettingsSuite& SettingsSuite::standard() {
    if (standardOverride)
        return *standardOverride;
    static SettingsSuite suite{suitePath(standardSuiteName())};
    return suite;
}

SettingsSuite* SettingsSuite::sharedGroup() {
    if (sharedGroupOverride)
        return sharedGroupOverride;
    static SettingsSuite* suite = [] {
        const QString path = suitePath(sharedGroupSuiteName());
        if (!QDir().mkpath(QFileInfo(path).path())) {
            qWarning().noquote() << "Settings: cannot create the folder of" << path << "; no shared suite";
            return static_cast<SettingsSuite*>(nullptr);
        }
        return new SettingsSuite(path);
    }();
    return suite;
}

void SettingsSuite::setStandardForTesting(SettingsSuite* suite) {
    standardOverride = suite;
}

void SettingsSuite::setSharedGroupForTesting(SettingsSuite* suite) {
    sharedGroupOverride = suite;
}

void SettingsSuite::setSaveFailureHandler(SaveFailureHandler handler) {
    saveFailureHandler = std::move(handler);
}

QVariant SettingsSuite::object(const QString& key) const {
    return m_values.value(key);
}

bool SettingsSuite::contains(const QString& key) const {
    return m_values.contains(key);
}

std::optional<bool> SettingsSuite::boolValue(const QString& key) const {
    const QVariant value = object(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Only 0 and 1 bridge to Bool exactly; any other number is not a flag.
    if (isNumber(value) && (value.toDouble() == 0.0 || value.toDouble() == 1.0))
        return value.toDouble() == 1.0;
    return std::nullopt;
}

std::optional<qint64> SettingsSuite::intValue(const QString& key) const {
    const QVariant value = object(key);
    if (isInteger(value))
        return value.toLongLong();
    return std::nullopt;
}

std::optional<double> SettingsSuite::doubleValue(const QString& key) const {
    const QVariant value = object(key);
    if (isNumber(value))
        return value.toDouble();
    return std::nullopt;
}

std::optional<QString> SettingsSuite::stringValue(const QString& key) const {
    const QVariant value = object(key);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return std::nullopt;
}

std::optional<QList<int>> SettingsSuite::intListValue(const QString& key) const {
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<int> result;
    for (const QVariant& element : value.toList()) {
        const qint64 number = element.toLongLong();
        if (!isInteger(element) || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        result << int(number);
    }
    return result;
}

void SettingsSuite::setBool(const QString& key, bool value) {
    set(key, value);
}

void SettingsSuite::setInt(const QString& key, qint64 value) {
    set(key, qlonglong(value));
}

void SettingsSuite::setDouble(const QString& key, double value) {
    set(key, value);
}

void SettingsSuite::setString(const QString& key, const QString& value) {
    set(key, value);
}

void SettingsSuite::setIntList(const QString& key, const QList<int>& value) {
    QVariantList list;
    for (int element : value)
        list << qlonglong(element);
    set(key, list);
}

void SettingsSuite::remove(const QString& key) {
    if (m_values.remove(key) > 0) {
        m_pending.insert(key, QVariant());
        changed();
    }
}

void SettingsSuite::set(const QString& key, const QVariant& value) {
    // Screens store the same value again on every appearance; rewriting the
    // whole file for it would only cost a flush.
    const auto found = m_values.constFind(key);
    if (found != m_values.cend() && *found == value && found->typeId() == value.typeId())
        return;
    m_values.insert(key, value);
    m_pending.insert(key, value);
    changed();
}

void SettingsSuite::changed() {
    if (m_batches > 0)
        m_unwritten = true;
    else
        write();
}

SettingsSuite::Batch::Batch(SettingsSuite& suite) : m_suite(suite) {
    ++m_suite.m_batches;
}

SettingsSuite::Batch::~Batch() {
    if (--m_suite.m_batches == 0 && m_suite.m_unwritten) {
        m_suite.m_unwritten = false;
        m_suite.write();
    }
}

void SettingsSuite::reload() {
    FileContent content = readFile();
    if (content.state == FileState::unreadable)
        qWarning().noquote() << "Settings: cannot read" << m_path << "(" + content.problem + "); using defaults";
    applyPending(content.values);
    m_values = std::move(content.values);
}

SettingsSuite::FileContent SettingsSuite::readFile() {
    QFile file(m_path);
    if (!file.exists())
        return {FileState::absent, {}, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {FileState::unreadable, {}, file.errorString()};
    const QByteArray data = file.readAll();
    file.close();
    Json json;
    try {
        json = Json::parse(data.constBegin(), data.constEnd());
    } catch (const Json::parse_error& error) {
        keepDamagedFileAside(QString::fromUtf8(error.what()));
        return {FileState::damaged, {}, {}};
    }
    if (!json.is_object()) {
        keepDamagedFileAside(QStringLiteral("the file does not hold a JSON object"));
        return {FileState::damaged, {}, {}};
    }
    return {FileState::read, fromJson(json).toMap(), {}};
}

void SettingsSuite::applyPending(QVariantMap& values) const {
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        if (it->isValid())
            values.insert(it.key(), *it);
        else
            values.remove(it.key());
    }
}

void SettingsSuite::keepDamagedFileAside(const QString& reason) {
    if (m_readOnly) {
        qWarning().noquote() << "Settings: damaged file" << m_path << "(" + reason + "); read as empty";
        return;
    }
    const QString stamp = m_clock->now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + ".damaged-" + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + ".damaged-" + stamp + "-" + QString::number(n);
    if (QFile::rename(m_path, aside))
        qWarning().noquote() << "Settings: damaged file" << m_path << "(" + reason + ") kept as" << aside
                             << "; starting from defaults";
    else
        qWarning().noquote() << "Settings: damaged file" << m_path << "(" + reason + ") could not be moved aside"
                             << "; starting from defaults";
}

void SettingsSuite::write() {
    if (m_readOnly) {
        qWarning().noquote() << "Settings:" << m_path << "is only read here; the change is not saved";
        m_pending.clear();
        return;
    }
    QString error;
    if (!writeLocked(&error)) {
        saveFailed(error);
        return;
    }
    m_pending.clear();
    m_saveFailing = false;
}

bool SettingsSuite::writeLocked(QString* error) {
    if (!QDir().mkpath(QFileInfo(m_path).path())) {
        *error = QStringLiteral("cannot create its folder");
        return false;
    }
    const FileLock lock(m_path + ".lock");
    if (!lock.isLocked()) {
        *error = QStringLiteral("cannot lock it");
        return false;
    }
    // What other processes wrote since this one last read, with this one's
    // changes on top.
    FileContent content = readFile();
    if (content.state == FileState::unreadable) {
        *error = content.problem;
        return false;
    }
    applyPending(content.values);
    const std::string text = toJson(content.values).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // QSaveFile writes beside the target and renames over it, so a reader
    // in another process sees the old file or the new one, never a mix.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
        !file.commit()) {
        *error = file.errorString();
        return false;
    }
    m_values = std::move(content.values);
    return true;
}

void SettingsSuite::saveFailed(const QString& reason) {
    qWarning().noquote() << "Settings: cannot save" << m_path << "(" + reason + ")";
    if (m_saveFailing)
        return;
    m_saveFailing = true;
    if (saveFailureHandler)
        saveFailureHandler(*this, reason);
}

}  // namespace vl
