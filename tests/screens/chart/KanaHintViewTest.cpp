/*
 * Tests the kana hint card: after setKana and updateContent, its three hint words carry the
 * romaji, hiragana and katakana under labels from the string table, and the origin lines carry the
 * source kanji with an inline picture. Combined kana lose the writing button and shrink the card.
 * The fixture resets the string table and the sound setup when it is destroyed, so each test
 * starts from the defaults.
 */
#include "AttributedLabel.h"
#include "ChartTestKana.h"
#include "ImageButton.h"
#include "KanaHintView.h"
#include "KanaHintWord.h"
#include "KanaListDelegate.h"
#include "QtPrinters.h"
#include "RecordingPlayer.h"
#include "Sound.h"
#include "Strings.h"
#include "TextAttachment.h"
#include "VLHintButton.h"
#include "VLStyle.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Records the romaji of each kana the writing button asks to open, so the tests can count clicks
// and check which kana was passed.
class RecordingDelegate : public KanaListDelegate {
public:
    void openStrokePractice(const KanaData& kana) override { opened << kana.romaji; }
    QStringList opened;
};

// Walks every text fragment of the label's document and keeps, in document order, the image
// attachments whose character format decodes as one.
std::vector<vl::TextAttachment> attachments(const vl::AttributedLabel* label) {
    std::vector<vl::TextAttachment> found;
    for (QTextBlock block = label->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (auto attachment = vl::TextAttachment::fromFormat(it.fragment().charFormat()))
                found.push_back(*attachment);
        }
    }
    return found;
}

// Whether every solid pixel of the picture is the line's cream.
bool allCream(const vl::Image& image) {
    // Converts to ARGB32 so that qAlpha reads the same whatever format the picture came in.
    const QImage bitmap = image.bitmap().convertToFormat(QImage::Format_ARGB32);
    const QColor cream = VLStyle::cream();
    const auto near = [](int a, int b) { return qAbs(a - b) <= 3; };
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb pixel = bitmap.pixel(x, y);
            // Only pixels with alpha over 200 are checked, so transparent and faint edge pixels
            // never fail the test.
            if (qAlpha(pixel) > 200 && !(near(qRed(pixel), cream.red()) && near(qGreen(pixel), cream.green()) &&
                                         near(qBlue(pixel), cream.blue())))
                return false;
        }
    }
    return true;
}

class KanaHintViewTest : public ::testing::Test {
protected:
    // Runs after every test, so the string table and sound player chosen inside one test do not
    // leak into the next.
    ~KanaHintViewTest() override {
        vl::Strings::setTableForTesting({});
        Sound::resetForTesting();
    }

    // The tests read the labels only after updateContent has run on the kana just set.
    void show(const KanaData& kana) {
        panel.setKana(kana);
        panel.updateContent();
    }
    QString origin(KanaHintWord* word) const { return word->descLabel()->plainText(); }

    KanaHintView panel;
};

TEST_F(KanaHintViewTest, ABasicKanaShowsBothScriptsWithTheKanjiEachGrewOutOf) {
    vl::Strings::setTableForTesting("en");
    show(basicA());

    EXPECT_EQ(panel.kanaHintWord()->typeLabel()->text(), "Romaji");
    EXPECT_EQ(panel.kanaHintWord()->textLabel()->text(), "a");
    EXPECT_TRUE(panel.kanaHintWord()->descLabel()->isHidden());
    EXPECT_EQ(panel.hiraganaHintWord()->typeLabel()->text(), "Hiragana");
    EXPECT_EQ(panel.hiraganaHintWord()->textLabel()->text(), "あ");
    EXPECT_EQ(panel.katakanaHintWord()->typeLabel()->text(), "Katakana");
    EXPECT_EQ(panel.katakanaHintWord()->textLabel()->text(), "ア");
    // The picture of the source character sits in the text as the object replacement character,
    // followed by a space inside the corner brackets.
    const QString picture(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(origin(panel.hiraganaHintWord()), "安 (cursive)「" + picture + " 」");
    EXPECT_EQ(origin(panel.katakanaHintWord()), "阿 (regular)「" + picture + " 」");
    EXPECT_FALSE(panel.practiceStrokeButton()->isHidden());
    EXPECT_EQ(panel.panelHeight(), KanaHintView::fullHeight);
}

TEST_F(KanaHintViewTest, TheCursivePictureTakesTheCreamAndTheRegularScriptTileKeepsItsColoursInEveryLanguage) {
    // base, en and tc are the string tables under test; the picture colours must not depend on the
    // language.
    for (const QString table : {"base", "en", "tc"}) {
        SCOPED_TRACE(table.toStdString());
        vl::Strings::setTableForTesting(table);
        show(basicA());
        const auto cursive = attachments(panel.hiraganaHintWord()->descLabel());
        const auto regular = attachments(panel.katakanaHintWord()->descLabel());
        ASSERT_EQ(cursive.size(), 1u);
        ASSERT_EQ(regular.size(), 1u);
        EXPECT_TRUE(allCream(cursive.front().image));
        EXPECT_FALSE(allCream(regular.front().image));
        EXPECT_EQ(regular.front().bounds.height(), 18);
    }
}

TEST_F(KanaHintViewTest, VoicedKanaKeepTheButtonWithoutOriginsAndCombinedKanaLoseItAndShrink) {
    show(basicA());
    // Showing basicA first proves that a voiced kana clears the origins left over from the
    // previous kana.
    show(voicedGa());
    EXPECT_TRUE(origin(panel.hiraganaHintWord()).isEmpty());
    EXPECT_TRUE(origin(panel.katakanaHintWord()).isEmpty());
    EXPECT_TRUE(panel.hiraganaHintWord()->descLabel()->isHidden());
    EXPECT_FALSE(panel.practiceStrokeButton()->isHidden());
    EXPECT_EQ(panel.panelHeight(), KanaHintView::fullHeight);

    show(combinedKya());
    EXPECT_EQ(panel.katakanaHintWord()->textLabel()->text(), "キャ");
    EXPECT_TRUE(panel.practiceStrokeButton()->isHidden());
    EXPECT_EQ(panel.panelHeight(), KanaHintView::shortHeight);
    // sizeHint includes a shadow margin on every side; taking twice the margin off each dimension
    // leaves the 300 by 250 short card.
    EXPECT_EQ(panel.sizeHint() - 2 * QSize(KanaHintView::shadowMargin, KanaHintView::shadowMargin), QSize(300, 250));

    show(voicedGa());
    EXPECT_EQ(panel.panelHeight(), KanaHintView::fullHeight);
}

TEST_F(KanaHintViewTest, AMissingPictureLeavesTheOriginLineEmpty) {
    KanaData unknown = basicA();
    // An unknown romaji finds no origin picture, so the origin lines come out empty and hidden.
    unknown.romaji = "qq";
    show(unknown);
    EXPECT_TRUE(origin(panel.hiraganaHintWord()).isEmpty());
    EXPECT_TRUE(panel.katakanaHintWord()->descLabel()->isHidden());
}

TEST_F(KanaHintViewTest, EverythingFitsOnTheCardWithoutOverlapInEveryLanguage) {
    panel.resize(panel.sizeHint());
    for (const QString table : {"base", "en", "tc"}) {
        SCOPED_TRACE(table.toStdString());
        vl::Strings::setTableForTesting(table);
        show(basicA());
        // The hiragana word's parent is taken as the block of script columns that must sit between
        // the romaji word and the button.
        const QRect columns = panel.hiraganaHintWord()->parentWidget()->geometry();
        EXPECT_LE(panel.kanaHintWord()->geometry().bottom(), columns.top());
        EXPECT_LT(columns.bottom(), panel.practiceStrokeButton()->geometry().top());
        EXPECT_EQ(panel.cardRect().size(), QSize(300, 335));
        EXPECT_TRUE(panel.cardRect().contains(panel.speakerButton()->geometry()));
        EXPECT_TRUE(panel.cardRect().contains(panel.practiceStrokeButton()->geometry()));
        EXPECT_FALSE(panel.speakerButton()->geometry().intersects(panel.kanaHintWord()->geometry()));
    }
}

TEST_F(KanaHintViewTest, TheWritingButtonAsksTheDelegateForTheKanaShown) {
    show(voicedGa());
    panel.practiceStrokeButton()->clicked();  // no delegate: nothing happens

    RecordingDelegate delegate;
    panel.setDelegate(&delegate);
    panel.practiceStrokeButton()->clicked();
    // Return on the focused button counts as a click too, hence the two entries.
    QTest::keyClick(panel.practiceStrokeButton(), Qt::Key_Return);
    EXPECT_EQ(delegate.opened, QStringList({"ga", "ga"}));
}

TEST_F(KanaHintViewTest, TheSpeakerPlaysTheKanasSoundEachTimeAndStaysSilentWithoutOne) {
    QStringList plays;
    Sound::setSoundOn(true);
    Sound::setPlayerKind(RecordingPlayer::kind(plays));
    // Speaking with no kana set must play nothing; the two recorded plays come from the call after
    // show and from the mouse click.
    panel.speak();  // no kana yet
    show(basicA());
    panel.speak();
    QTest::mouseClick(panel.speakerButton(), Qt::LeftButton);
    EXPECT_EQ(plays, QStringList({"a.ogg", "a.ogg"}));

    KanaData silent = basicA();
    // qq has no sound, so speak plays nothing and the count stays at two.
    silent.romaji = "qq";
    show(silent);
    panel.speak();
    EXPECT_EQ(plays.size(), 2);
    EXPECT_FALSE(panel.speakerButton()->toolTip().isEmpty());
    EXPECT_EQ(panel.speakerButton()->accessibleName(), panel.speakerButton()->toolTip());
}

}  // namespace
