/*
 * Reads one environment variable at launch and, when it names a practice mode, presents a session
 * of that mode on the window's central screen. The value is split at colons: the first part picks
 * the mode, and for learning the next parts pick the kana and script.
 */
#include "DeveloperSession.h"

#include <Console.h>
#include <KanaBrain.h>
#include <MemoControlViewController.h>
#include <MemoModeText.h>
#include <Screen.h>
#include <VLDataManager.h>
#include <VLNavigationController.h>

#include <QMainWindow>

namespace {

std::optional<MemoMode> modeNamed(const QString& name) {
    static const QList<std::pair<QString, MemoMode>> modes = {
        {"learning", MemoMode::learning}, {"review", MemoMode::review}, {"spell", MemoMode::spell},
        {"number", MemoMode::number},     {"calender", MemoMode::calender}};
    // Names match exactly, case included; anything else gives no mode.
    for (const auto& [key, mode] : modes)
        if (key == name)
            return mode;
    return std::nullopt;
}

std::optional<KanaPresent> lessonNamed(const QStringList& parts) {
    const QList<KanaData>& kanas = KanaBrain::shared().allKanaData();
    // Any third part other than "katakana", or none, gives hiragana.
    const LangKind script = parts.value(2) == QLatin1String("katakana") ? LangKind::katakana : LangKind::hiragana;
    for (const KanaData& kana : kanas)
        if (!kana.isBlankCell() && (parts.size() < 2 || kana.romaji == parts[1]))
            return KanaPresent{script, kana};
    return std::nullopt;
}

}  // namespace

void DeveloperSession::openIfAsked(QMainWindow& window) {
    const QString asked = qEnvironmentVariable("VELMORANTH_OPEN_SESSION");
    if (asked.isEmpty())
        return;
    const QStringList parts = asked.split(QLatin1Char(':'));
    const std::optional<MemoMode> mode = modeNamed(parts.first());
    if (!mode) {
        vl::Console::standard().print(QStringLiteral("VELMORANTH_OPEN_SESSION: no session named %1").arg(asked));
        return;
    }
    auto* host = qobject_cast<vl::Screen*>(window.centralWidget());
    if (!host) {
        host = new vl::Screen;
        // setCentralWidget deletes the earlier central widget that was not a Screen.
        window.setCentralWidget(host);
        // On screen before it presents, so the session's screens appear and
        // start timing their questions.
        host->show();
    }
    auto* session = new MemoControlViewController;
    session->setMode(*mode);
    if (*mode == MemoMode::learning)
        session->setLesson(lessonNamed(parts));
    if (*mode == MemoMode::review)
        session->setKanaStatus(VLDataManager::fetchDueKanaStatuses().value_or(QList<KanaStatus>()));
    if (*mode != MemoMode::learning)
        session->setTitle(MemoModeText::title(*mode));
    host->present(new VLNavigationController(session), true);
}
