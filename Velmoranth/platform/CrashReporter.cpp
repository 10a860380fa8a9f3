#include "CrashReporter.h"

#include "AtomicFile.h"
#include "Resources.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace vl {

namespace {

// Everything the handler needs is prepared here at configure time: a signal
// handler may not allocate, format with stdio or touch Qt.
struct CrashState {
    bool configured = false;
    int maxFrames = 64;
    std::array<char, 1024> folder{};
    std::array<char, 128> header{};
    // A file in memory that the backtrace is written to, so that the report
    // reaches the disk whole or not at all.
    int scratch = -1;
};

CrashState state;
constexpr std::size_t altStackSize = 64 * 1024;
alignas(16) char altStack[altStackSize];
// 256 frames of long C++ names fit with room to spare.
char reportText[256 * 1024];

constexpr std::array fatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

const char* signalName(int sig) {
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    default: return "signal";
    }
}

void put(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= std::size_t(written);
    }
}

// Decimal digits of a non-negative number into `out`, without stdio.
const char* decimal(long value, char (&out)[24]) {
    char* p = out + sizeof out - 1;
    *p = '\0';
    do {
        *--p = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && p > out);
    return p;
}

void append(char* buffer, std::size_t size, const char* text) {
    const std::size_t used = std::strlen(buffer);
    std::size_t i = 0;
    for (; text[i] != '\0' && used + i + 1 < size; ++i)
        buffer[used + i] = text[i];
    buffer[used + i] = '\0';
}

void reportPath(long when, long pid, char (&path)[1200]) {
    char digits[24];
    path[0] = '\0';
    append(path, sizeof path, state.folder.data());
    append(path, sizeof path, "/crash-");
    append(path, sizeof path, decimal(when, digits));
    append(path, sizeof path, "-");
    append(path, sizeof path, decimal(pid, digits));
    append(path, sizeof path, ".txt");
}

// The backtrace, as backtrace_symbols_fd() writes it, read back from the
// scratch file to the end of the report text.
void appendBacktrace() {
    void* frames[256];
    const int count = ::backtrace(frames, std::min(state.maxFrames, 256));
    if (state.scratch < 0 || ::ftruncate(state.scratch, 0) != 0 || ::lseek(state.scratch, 0, SEEK_SET) != 0) {
        append(reportText, sizeof reportText, "(unavailable)\n");
        return;
    }
    ::backtrace_symbols_fd(frames, count, state.scratch);
    ::lseek(state.scratch, 0, SEEK_SET);
    std::size_t used = std::strlen(reportText);
    while (used + 1 < sizeof reportText) {
        const ssize_t got = ::read(state.scratch, reportText + used, sizeof reportText - 1 - used);
        if (got <= 0)
            break;
        used += std::size_t(got);
    }
    reportText[used] = '\0';
}

std::size_t composeReport(int sig, long when, long pid) {
    char digits[24];
    reportText[0] = '\0';
    const auto add = [](const char* text) { append(reportText, sizeof reportText, text); };
    add(state.header.data());
    add("Signal: ");
    add(decimal(sig, digits));
    add(" (");
    add(signalName(sig));
    add(")\nTime (Unix seconds): ");
    add(decimal(when, digits));
    add("\nProcess: ");
    add(decimal(pid, digits));
    add("\nBacktrace:\n");
    appendBacktrace();
    return std::strlen(reportText);
}

// A report that cannot be written whole leaves nothing behind, so a full
// disk is not filled further, and the process dies of its signal either way.
void onFatalSignal(int sig, siginfo_t*, void*) {
    const long when = long(std::time(nullptr));
    const long pid = long(::getpid());
    char path[1200];
    reportPath(when, pid, path);
    char temporary[1220] = "";
    append(temporary, sizeof temporary, path);
    append(temporary, sizeof temporary, ".partial");
    const std::size_t size = composeReport(sig, when, pid);
    if (AtomicFile::createInSignalHandler(path, temporary, reportText, size)) {
        put(STDERR_FILENO, "Velmoranth stopped on a fatal signal; report written to ");
        put(STDERR_FILENO, path);
        put(STDERR_FILENO, "\n");
    } else {
        put(STDERR_FILENO, "Velmoranth stopped on a fatal signal; the crash report could not be written\n");
    }
    // The handler was reset on entry; the signal stays blocked until we
    // return, and is then delivered again with its default action.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void copyInto(auto& buffer, const QByteArray& text) {
    const std::size_t length = std::min(std::size_t(text.size()), buffer.size() - 1);
    std::memcpy(buffer.data(), text.constData(), length);
    buffer[length] = '\0';
}

void installHandlers() {
    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = altStackSize;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : fatalSignals)
        ::sigaction(sig, &action, nullptr);
}

}  // namespace

QString CrashReporter::reportFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + "/.local/state";
    return base + "/velmoranth";
}

CrashReporter::Settings CrashReporter::readSettings(const QString& path, QString* problem) {
    Settings settings;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        *problem = "cannot read CrashReporter.json";
        return settings;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        *problem = "CrashReporter.json is not a JSON object: " + error.errorString();
        return settings;
    }
    const QJsonObject object = document.object();
    const QJsonValue enabled = object.value("enabled");
    if (enabled.isBool())
        settings.enabled = enabled.toBool();
    else if (!enabled.isUndefined())
        *problem = "\"enabled\" in CrashReporter.json is not true or false";
    const QJsonValue frames = object.value("maxFrames");
    if (frames.isDouble() && frames.toInt() > 0 && frames.toInt() <= 256)
        settings.maxFrames = frames.toInt();
    else if (!frames.isUndefined())
        *problem = "\"maxFrames\" in CrashReporter.json is not a number from 1 to 256";
    return settings;
}

void CrashReporter::configure() {
    if (state.configured)
        return;
    QString problem;
    const Settings settings = readSettings(Resources::path("CrashReporter", "json"), &problem);
    if (!problem.isEmpty())
        std::fprintf(stderr, "Crash reporter: %s; using its defaults\n", qPrintable(problem));
    configure(settings);
}

void CrashReporter::configure(const Settings& settings) {
    if (state.configured)
        return;
    state.configured = true;
    if (!settings.enabled)
        return;
    const QString folder = reportFolder();
    if (QFile::encodeName(folder).size() >= qsizetype(state.folder.size()) || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "Crash reporter: cannot make %s; crashes will not be reported\n", qPrintable(folder));
        return;
    }
    state.maxFrames = settings.maxFrames;
    copyInto(state.folder, QFile::encodeName(folder));
    copyInto(state.header, QByteArray("Velmoranth " VELMORANTH_VERSION "\n"));
    state.scratch = ::memfd_create("velmoranth-crash-report", MFD_CLOEXEC);
    // The first backtrace() loads the unwinder, which allocates: do it now.
    void* frame = nullptr;
    ::backtrace(&frame, 1);
    installHandlers();
}

}  // namespace vl
