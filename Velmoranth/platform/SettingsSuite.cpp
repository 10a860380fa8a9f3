/*
 * Holds one JSON settings file as a QVariantMap in memory; every read and write of that map
 * happens under m_mutex. A setter updates the map and records the change, with a rising sequence
 * number, in m_pending. Outside a Batch each change is committed at once, which wakes a writer
 * thread started on the first commit. Under a file lock, that thread rereads the file, lays the
 * pending changes on top and replaces the file, so values written meanwhile by other processes are
 * merged. flush() waits until everything committed has been tried, and a damaged file is renamed
 * aside and reported to the process-wide problem handler.
 */
#include "SettingsSuite.h"

#include "AtomicFile.h"
#include "Clock.h"
#include "JsonVariantReader.h"
#include "RegularFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Returned by standard() and sharedGroup() in place of the real suites while set; not owned.
SettingsSuite* standardOverride = nullptr;
SettingsSuite* sharedGroupOverride = nullptr;
// Guards the handler on its own, because tell() runs on writer threads as well as on the caller's
// thread.
std::mutex problemHandlerMutex;
SettingsSuite::ProblemHandler problemHandler;

// An exclusive advisory lock on a file beside the suite, held while it lives;
// the system lets it go if the process dies.
class FileLock {
public:
    explicit FileLock(const QString& path) {
        // Creates the lock file if it is missing and never removes it. flock blocks until no other
        // holder remains; if open or flock fails, isLocked() is false.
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

// Int, LongLong and UInt all become int64 values. A non-finite double becomes null, and so does
// any type not listed, such as an invalid QVariant.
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
    // The JSON reader gives integers as qlonglong; Int also counts so values set in code as int
    // read back as integers.
    return value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int;
}

bool isNumber(const QVariant& value) {
    return isInteger(value) || value.typeId() == QMetaType::Double;
}

// A change is a value to set, or an invalid QVariant to remove the key.
void applyChange(QVariantMap& values, const QString& key, const QVariant& value) {
    if (value.isValid())
        values.insert(key, value);
    else
        values.remove(key);
}

}  // namespace

SettingsSuite::SettingsSuite(QString filePath) : SettingsSuite(std::move(filePath), Clock::system()) {}

SettingsSuite::SettingsSuite(QString filePath, const Clock& clock) : SettingsSuite(std::move(filePath), clock, false) {}

// Reads the file before anything can ask for a value. A read-only suite never starts a writer
// thread.
SettingsSuite::SettingsSuite(QString filePath, const Clock& clock, bool readOnly)
    : m_path(std::move(filePath)), m_clock(&clock), m_readOnly(readOnly) {
    reload();
}

SettingsSuite::~SettingsSuite() {
    // With no writer thread nothing was ever committed. Otherwise flush() comes first so committed
    // changes are tried; m_stopping is then set under the mutex so the writer's wait predicate
    // sees it.
    if (!m_writer.joinable())
        return;
    flush();
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_writer.join();
}

std::unique_ptr<SettingsSuite> SettingsSuite::openReadOnly(QString filePath) {
    // A suite whose changes are only warned about and never saved.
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
    // For example "standard" becomes <config folder>/velmoranth/standard.json.
    return config + "/velmoranth/" + suiteName + ".json";
}

SettingsSuite& SettingsSuite::standard() {
    if (standardOverride)
        return *standardOverride;
    // A function-local static; its destructor flushes it when the program exits.
    static SettingsSuite suite{suitePath(standardSuiteName())};
    return suite;
}

SettingsSuite* SettingsSuite::sharedGroup() {
    if (sharedGroupOverride)
        return sharedGroupOverride;
    // Kept until the process ends, when its last changes are written.
    static const std::unique_ptr<SettingsSuite> suite = [] {
        const QString path = suitePath(sharedGroupSuiteName());
        if (!QDir().mkpath(QFileInfo(path).path())) {
            qWarning().noquote() << "Settings: cannot create the folder of" << path << "; no shared suite";
            return std::unique_ptr<SettingsSuite>();
        }
        return std::make_unique<SettingsSuite>(path);
    }();
    return suite.get();
}

void SettingsSuite::setStandardForTesting(SettingsSuite* suite) {
    standardOverride = suite;
}

void SettingsSuite::setSharedGroupForTesting(SettingsSuite* suite) {
    sharedGroupOverride = suite;
}

void SettingsSuite::setProblemHandler(ProblemHandler handler) {
    const std::lock_guard lock(problemHandlerMutex);
    problemHandler = std::move(handler);
}

QVariant SettingsSuite::object(const QString& key) const {
    const std::lock_guard lock(m_mutex);
    return m_values.value(key);
}

bool SettingsSuite::contains(const QString& key) const {
    const std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

bool SettingsSuite::isUnsaved() const {
    const std::lock_guard lock(m_mutex);
    return m_saveFailing;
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
    // Only integer types count, so a stored 3.0 gives none.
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
        // One bad element makes the whole list none: [1, 2.5] fails on 2.5, and [3000000000] fails
        // the int range.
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
    const std::lock_guard lock(m_mutex);
    // Removing a key that is not there records no change and writes nothing.
    if (m_values.remove(key) > 0)
        changed(key, QVariant());
}

void SettingsSuite::set(const QString& key, const QVariant& value) {
    const std::lock_guard lock(m_mutex);
    // Screens store the same value again on every appearance; rewriting the
    // whole file for it would only cost a flush.
    const auto found = m_values.constFind(key);
    // Both value and type must match. Storing 1 where 1.0 was stored still counts as a change, so
    // the file's number type follows the latest set.
    if (found != m_values.cend() && *found == value && found->typeId() == value.typeId())
        return;
    m_values.insert(key, value);
    changed(key, value);
}

// Called with the mutex held.
void SettingsSuite::changed(const QString& key, const QVariant& value) {
    if (m_readOnly) {
        qWarning().noquote() << "Settings:" << m_path << "is only read here; the change is not saved";
        return;
    }
    // Keyed by setting, so a later change to the same key replaces the earlier one and takes the
    // newer sequence.
    m_pending.insert(key, {value, ++m_changed});
    // Inside a Batch the change only waits; the last Batch to close commits it.
    if (m_batches == 0)
        commitLocked();
}

void SettingsSuite::commitLocked() {
    // Marks every change so far as ready to write. The thread starts on the first commit, so a
    // suite that never changes has none.
    m_committed = m_changed;
    if (!m_writer.joinable())
        m_writer = std::thread([this] { writeInBackground(); });
    m_wake.notify_one();
}

SettingsSuite::Batch::Batch(SettingsSuite& suite) : m_suite(suite) {
    const std::lock_guard lock(m_suite.m_mutex);
    ++m_suite.m_batches;
}

SettingsSuite::Batch::~Batch() {
    const std::lock_guard lock(m_suite.m_mutex);
    // With nested batches only the outermost one commits, and only if something changed since the
    // last commit.
    if (--m_suite.m_batches == 0 && m_suite.m_committed < m_suite.m_changed)
        m_suite.commitLocked();
}

void SettingsSuite::reload() {
    FileContent content = readFile();
    if (content.state == FileState::damaged) {
        // A read-only suite reads a damaged file as empty and leaves it in place. Any other suite
        // reads again under the file lock and sets the file aside.
        if (m_readOnly)
            qWarning().noquote() << "Settings: damaged file" << m_path << "(" + content.problem + "); read as empty";
        else
            content = readKeepingDamageAside();
    }
    if (content.state == FileState::unreadable)
        qWarning().noquote() << "Settings: cannot read" << m_path << "(" + content.problem + "); using defaults";
    const std::lock_guard lock(m_mutex);
    // Local changes not yet saved are laid over the file's values, so a reload does not hide them.
    applyPending(content.values);
    m_values = std::move(content.values);
}

// Under the lock, so that a file another process has just written whole is
// never taken for the damaged one it replaced.
SettingsSuite::FileContent SettingsSuite::readKeepingDamageAside() {
    const FileLock lock(m_path + ".lock");
    FileContent content = readFile();
    if (content.state == FileState::damaged)
        keepDamagedFileAside(content.problem);
    return content;
}

SettingsSuite::FileContent SettingsSuite::readFile() const {
    RegularFile file(m_path);
    switch (file.status()) {
    case RegularFile::Status::absent: return {FileState::absent, {}, {}};
    case RegularFile::Status::unreadable: return {FileState::unreadable, {}, file.problem()};
    case RegularFile::Status::notRegular: return {FileState::damaged, {}, QStringLiteral("not a regular file")};
    case RegularFile::Status::open: break;
    }
    // Asks for one byte past the limit: getting largestFile + 1 bytes shows the file is too large
    // without reading all of it.
    const std::optional<QByteArray> data = file.read(largestFile + 1);
    if (!data)
        return {FileState::unreadable, {}, file.problem()};
    if (data->size() > largestFile)
        return {FileState::damaged, {}, QStringLiteral("larger than %1 bytes").arg(largestFile)};
    QString problem;
    const std::optional<QVariant> json = JsonVariantReader::read(*data, deepestNesting, &problem);
    if (!json)
        return {FileState::damaged, {}, problem};
    // A top-level array or scalar is treated as damage, like bad JSON.
    if (json->typeId() != QMetaType::QVariantMap)
        return {FileState::damaged, {}, QStringLiteral("the file does not hold a JSON object")};
    return {FileState::read, json->toMap(), {}};
}

// Takes m_mutex itself, so writeLocked() may call it only while the writer has released the mutex.
QVariantMap SettingsSuite::knownValues() const {
    const std::lock_guard lock(m_mutex);
    return m_values;
}

// Called with the mutex held.
void SettingsSuite::applyPending(QVariantMap& values) const {
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        applyChange(values, it.key(), it->value);
}

// Called with the mutex held. Changes newer than upTo stay for a later round.
QVariantMap SettingsSuite::pendingChanges(quint64 upTo) const {
    QVariantMap changes;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        if (it->sequence <= upTo)
            changes.insert(it.key(), it->value);
    }
    return changes;
}

void SettingsSuite::keepDamagedFileAside(const QString& reason) {
    // The stamp comes from the suite's clock, so tests can fix it. If the name is taken, -2, -3
    // and so on are appended until it is free.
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
    // Every damaged file found is reported, whether or not the rename worked.
    tell(Problem::damaged, reason);
}

bool SettingsSuite::flush() {
    std::unique_lock lock(m_mutex);
    // With no writer nothing was committed, so flush() just reports the last save state.
    if (!m_writer.joinable())
        return !m_saveFailing;
    // After a failed save, flush() asks for another try rather than returning the old failure at
    // once.
    if (m_saveFailing && !m_pending.isEmpty()) {
        m_retry = true;
        m_wake.notify_one();
    }
    // Waits only for changes committed by now; changes held in an open Batch are not waited for.
    const quint64 wanted = m_committed;
    m_attempted.wait(lock, [&] { return m_tried >= wanted && !m_retry && !m_writing; });
    return !m_saveFailing;
}

void SettingsSuite::writeInBackground() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_committed > m_tried || m_retry || m_stopping; });
        // On a stop request, the writer first finishes any committed work or requested retry, and
        // only then returns.
        if (m_committed <= m_tried && !m_retry)
            return;
        m_retry = false;
        m_writing = true;
        const quint64 upTo = m_committed;
        const QVariantMap changes = pendingChanges(upTo);
        // File work runs without the mutex so getters and setters are not held up. Changes made
        // meanwhile take higher sequences and stay pending.
        lock.unlock();
        QString error;
        std::optional<QVariantMap> written = writeLocked(changes, &error);
        lock.lock();
        // Advanced even on failure so flush() does not wait forever. The failed changes stay in
        // m_pending and go out with the next commit or retry.
        m_tried = upTo;
        if (written) {
            // Only the written changes leave m_pending. The merged file becomes m_values, and
            // newer pending changes are laid back on top.
            m_pending.removeIf([upTo](const auto& it) { return it.value().sequence <= upTo; });
            m_values = std::move(*written);
            applyPending(m_values);
            m_saveFailing = false;
        } else {
            // The handler hears only the change from saving to failing; repeated failures only
            // print. The mutex is released first, so a handler that calls back into the suite does
            // not block on it.
            const bool firstFailure = !m_saveFailing;
            m_saveFailing = true;
            lock.unlock();
            qWarning().noquote() << "Settings: cannot save" << m_path << "(" + error + ")";
            if (firstFailure)
                tell(Problem::notSaved, error);
            lock.lock();
        }
        m_writing = false;
        m_attempted.notify_all();
    }
}

std::optional<QVariantMap> SettingsSuite::writeLocked(const QVariantMap& changes, QString* error) {
    // The folder is made before the lock file, which lives in it.
    if (!QDir().mkpath(QFileInfo(m_path).path())) {
        *error = QStringLiteral("cannot create its folder");
        return std::nullopt;
    }
    const FileLock lock(m_path + ".lock");
    if (!lock.isLocked()) {
        *error = QStringLiteral("cannot lock it");
        return std::nullopt;
    }
    // What other processes wrote since this one last read, with this one's
    // changes on top. A file that is gone or damaged takes what this one
    // knows, so that its values are not lost with the file.
    FileContent content = readFile();
    // An unreadable file stops the save, so a file that could not be read is never replaced.
    switch (content.state) {
    case FileState::unreadable:
        *error = content.problem;
        return std::nullopt;
    case FileState::damaged:
        keepDamagedFileAside(content.problem);
        // The writer released m_mutex before calling this method, so knownValues() can take it
        // here.
        content.values = knownValues();
        break;
    case FileState::absent:
        content.values = knownValues();
        break;
    case FileState::read:
        break;
    }
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        applyChange(content.values, it.key(), *it);
    // Indented by two spaces. Invalid UTF-8 is replaced rather than thrown on, and a trailing
    // newline is added.
    const std::string text = toJson(content.values).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // Never write what the next read would refuse as damaged.
    if (qint64(text.size()) > largestFile) {
        *error = QStringLiteral("the settings would be larger than %1 bytes").arg(largestFile);
        return std::nullopt;
    }
    // AtomicFile fills in the error text when it fails.
    if (!AtomicFile::replace(m_path, QByteArrayView(text.data(), qsizetype(text.size())), error))
        return std::nullopt;
    // The merged map, which the writer makes the suite's values.
    return content.values;
}

void SettingsSuite::tell(Problem problem, const QString& reason) const {
    // The handler is copied under its mutex and called outside it, so a handler that calls
    // setProblemHandler() does not deadlock.
    ProblemHandler handler;
    {
        const std::lock_guard lock(problemHandlerMutex);
        handler = problemHandler;
    }
    if (handler)
        handler(*this, problem, reason);
}

}  // namespace vl
