// Renders each question screen as a session shows it, in the theme of its
// session kind and in the dark theme, with real content and a few answers
// given, and writes one picture per screen and theme:
//   question_screenshots <output folder>
// Run it through tools/screenshots/question_screens.sh (a virtual X server,
// English texts, silent sound).

#include "KanaBrain.h"
#include "MemoCell.h"
#include "MemoChoiceViewController.h"
#include "MemoWordImpressionWithoutSceneViewController.h"
#include "ScreenshotSupport.h"
#include "Sound.h"
#include "SpellKanaCell.h"
#include "SpellViewController.h"
#include "SpellWithoutSceneViewController.h"
#include "VLTextField.h"

#include <QApplication>
#include <QDir>

#include <functional>

namespace {

constexpr QSize windowSize(1366, 768);

// Returns the first kana with this romaji, or aborts through qFatal.
KanaData kanaNamed(const QString& romaji) {
    for (const KanaData& kana : KanaBrain::shared().allKanaData()) {
        if (kana.romaji == romaji)
            return kana;
    }
    qFatal("no kana %s in the content database", qPrintable(romaji));
}

// Looks through contentWords for the first word with this romaji. Aborts if there is none.
KanaWord wordNamed(const QString& romaji) {
    for (const KanaWord& word : contentWords()) {
        if (word.romaji == romaji)
            return word;
    }
    qFatal("no word %s in the content database", qPrintable(romaji));
}

// An answer that is plain text, with no second form.
Answer option(const QString& text) {
    return Answer(text, std::nullopt, AnswerType::text);
}

// Every question gets the same "screenshot" id. Answer and fakes default to empty for screens that
// take neither, such as the tiles and the cards.
Question make(QuestionType type, QuestionCategory category, QuestionData data, LangKind source, LangKind target,
              std::optional<Answer> answer = std::nullopt, QList<Answer> fakes = {}) {
    return Question(QStringLiteral("screenshot"), std::move(answer), type, std::move(fakes), std::move(data), source,
                    target, category);
}

// Applies the style and its palette's background image, then the mode and the question. Then shows
// the screen at the shared window size and lets it settle before any answers are given.
template <typename Screen>
void prepare(Screen& screen, VLStyle style, MemoMode mode, const Question& question) {
    screen.setStyle(style);
    screen.bgImageView()->setImage(style.palette().backgroundImage);
    screen.setMode(mode);
    screen.setQuestion(question);
    screen.resize(windowSize);
    screen.show();
    settle();
}

// Settles again so the answers given after prepare are drawn before the grab.
void save(QWidget& screen, const QString& path) {
    settle();
    savePicture(screen.grab().toImage(), path);
}

// The same order of options and tiles on every run, so pictures only change
// when the screens do.
vl::RandomSource& random() {
    // A single seeded source shared by every screen, so its stream runs on from one screen to the
    // next in main's order. Reordering or adding shots changes the later pictures.
    static vl::SeededRandom seeded(20);
    return seeded;
}

void choice(VLStyle style, const QString& path) {
    const KanaWord sakura = wordNamed("sakura");
    MemoChoiceViewController screen(vl::Clock::system(), random());
    prepare(screen, style, MemoMode::learning,
            make(QuestionType::choice, QuestionCategory::word, sakura, LangKind::romaji, LangKind::hiragana,
                 option(*sakura.hiragana), {option("さかな"), option("くすり"), option("こころ")}));
    // Finds where the shuffle put the right answer, sakura's hiragana, and selects it, so the
    // picture shows a correct choice.
    for (int i = 0; i < screen.answers().size(); ++i) {
        if (screen.answers()[i].text == sakura.hiragana)
            screen.selectAnswer(i);
    }
    save(screen, path);
}

void tiles(VLStyle style, const QString& path) {
    SpellWithoutSceneViewController screen(vl::Clock::system(), random());
    prepare(screen, style, MemoMode::spell,
            make(QuestionType::spell, QuestionCategory::word, wordNamed("reizouko"), LangKind::romaji,
                 LangKind::hiragana));
    // Each tile is chosen by its index among the screen's answers, giving the word's first two
    // kana in order.
    for (const QString& character : {QString("れ"), QString("い")})
        screen.selectTile(int(screen.answers().indexOf(character)));
    save(screen, path);
}

void typed(VLStyle style, const QString& path) {
    const KanaData shi = kanaNamed("shi");
    SpellViewController screen;
    prepare(screen, style, MemoMode::review,
            make(QuestionType::spell, QuestionCategory::kana, shi, LangKind::hiragana, LangKind::romaji,
                 Answer(shi.romaji, shi.alter_romaji, AnswerType::text)));
    // "sh" is part of "shi", so the field shows an answer still being typed.
    screen.spellTextField()->setText("sh");
    save(screen, path);
}

void kanaCard(VLStyle style, const QString& path) {
    MemoWordImpressionWithoutSceneViewController screen;
    Question card = make(QuestionType::impression, QuestionCategory::kana, kanaNamed("ka"), LangKind::romaji,
                         LangKind::hiragana);
    // Only the kana card turns on showOrigin, so it shows its origin and the word card does not.
    card.showOrigin = true;
    prepare(screen, style, MemoMode::learning, card);
    save(screen, path);
}

void wordCard(VLStyle style, const QString& path) {
    MemoWordImpressionWithoutSceneViewController screen;
    prepare(screen, style, MemoMode::learning,
            make(QuestionType::impression, QuestionCategory::word, wordNamed("sakura"), LangKind::romaji,
                 LangKind::hiragana));
    save(screen, path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::optional<QDir> folder = shotFolder(argc, argv, "question_screenshots");
    if (!folder)
        return 2;
    const QDir& out = *folder;
    // The factory returns an empty player for every sound, so no screen plays audio.
    Sound::setPlayerKind([](const QUrl&) { return std::unique_ptr<Player>(); });

    struct Shot {
        const char* name;
        std::function<void(VLStyle, const QString&)> take;
        // The theme of the shot's session kind. Each shot is taken again in the dark theme.
        VLStyle light;
    };
    const Shot shots[] = {
        {"choice", choice, VLStyle::green},
        {"tile-spelling", tiles, VLStyle::red},
        {"typed-spelling", typed, VLStyle::gray},
        {"impression-kana", kanaCard, VLStyle::green},
        {"impression-word", wordCard, VLStyle::green},
    };
    // Five shots, each taken light and then dark, make ten files: question-<name>.png and
    // question-<name>-dark.png.
    for (const Shot& shot : shots) {
        shot.take(shot.light, out.filePath(QString("question-%1.png").arg(shot.name)));
        shot.take(VLStyle::dark, out.filePath(QString("question-%1-dark.png").arg(shot.name)));
    }
    return 0;
}
