/*
 * Checks the date and word widget views. It covers the text their static title helpers compute for
 * each interface strings table, which named WidgetText children each card family builds and where
 * the layout puts them, and which fonts draw Japanese text and the weekday's meaning. The fixture
 * fixes one calendar date and builds word entries from word ids in the shared database. Each view
 * is built, resized and has its layout activated before its children are inspected. The final test
 * checks resizedImage separately, by sampling pixels.
 */
#include "Letterforms.h"
#include "WidgetFixture.h"

#include <makeCalenderCombile.h>
#include <resizedImage.h>
#include <Strings.h>
#include <VelmoranthDateWidgetEntryView.h>
#include <VelmoranthWordEntryView.h>
#include <WidgetFailure.h>
#include <WidgetPicture.h>
#include <WidgetText.h>

#include <QLayout>
#include <QRawFont>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

class EntryViewTest : public WidgetFixture {
protected:
    // Tuesday 31 December 2024: day row 31, month row 43, weekday "kayoubi".
    CalenderCombile calendar = requireCalenderCombile(local(2024, 12, 31, 9));

    // With an id, the word is loaded from the shared database. Without one, the entry has no word,
    // which the word view shows as a request to learn words first. The entry always carries the
    // member calendar, so a test that edits calendar also changes the word entries it builds.
    SimpleWordEntry wordEntry(std::optional<int> id) const {
        std::optional<KanaWord> word;
        if (id)
            word = DatabaseManager::shared().loadWords({*id}).value(0);
        return {local(2024, 12, 31, 9), calendar, word};
    }

    // Activating the layout after resize computes child geometries at once, without showing the
    // widget, so later geometry checks see the final positions.
    template <typename View, typename Entry>
    static std::unique_ptr<View> laidOut(const Entry& entry, WidgetFamily family, QSize size) {
        auto view = std::make_unique<View>(entry, family);
        view->resize(size);
        if (view->layout())
            view->layout()->activate();
        return view;
    }

    // Throwing instead of returning null makes a missing child fail the test with its name rather
    // than crash on a null reference.
    static const WidgetText& text(const QWidget& view, const char* name) {
        const auto* found = view.findChild<WidgetText*>(name);
        if (!found)
            throw std::runtime_error(std::string("no text ") + name);
        return *found;
    }
};

struct TitleCase {
    const char* table;
    QString month;
    QString day;
};

// The medium card's month and day titles: English adds the English names;
// every other language the month's traditional name and the day alone.
TEST_F(EntryViewTest, MonthAndDayTitlesFollowTheInterfaceLanguage) {
    // English adds the English month and day after a middle dot. The other tables add the month's
    // traditional name and leave the day alone.
    const TitleCase cases[] = {
        {"en", "12月 \u00B7  Month 12", "31日 \u00B7  day 31"},
        {"base", "12月 \u00B7  古名12", "31日"},
        {"tc", "12月 \u00B7  古名12", "31日"},
    };
    for (const TitleCase& c : cases) {
        vl::Strings::setTableForTesting(c.table);
        EXPECT_EQ(VelmoranthDateWidgetEntryView::monthTitle(calendar), c.month) << c.table;
        EXPECT_EQ(VelmoranthDateWidgetEntryView::dayTitle(calendar), c.day) << c.table;
    }
}

TEST_F(EntryViewTest, AMonthWithoutItsTraditionalNameFailsOutsideEnglish) {
    // Clearing the traditional name does not matter in English, which never shows it. Every other
    // table needs it, so monthTitle throws WidgetFailure there.
    calendar.monthData.traditional_name.reset();
    vl::Strings::setTableForTesting("en");
    EXPECT_NO_THROW(VelmoranthDateWidgetEntryView::monthTitle(calendar));
    vl::Strings::setTableForTesting("base");
    EXPECT_THROW(VelmoranthDateWidgetEntryView::monthTitle(calendar), WidgetFailure);
}

TEST_F(EntryViewTest, DateCardsShowTheWeekdayAndInMediumTheMonthAndDay) {
    vl::Strings::setTableForTesting("tc");
    const SimpleEntry entry(local(2024, 12, 31, 9), calendar);
    // The small card has weekday, reading and meaning, with the meaning at 0.6 opacity. It has no
    // month child at all, and findChild returning null shows that.
    const auto small = laidOut<VelmoranthDateWidgetEntryView>(entry, WidgetFamily::systemSmall, {170, 170});
    EXPECT_EQ(text(*small, "weekday").text(), "火曜日");
    EXPECT_EQ(text(*small, "weekdayReading").text(), "かようび");
    EXPECT_EQ(text(*small, "weekdayMeaning").text(), "星期二（繁）");
    EXPECT_DOUBLE_EQ(text(*small, "weekdayMeaning").opacity(), 0.6);
    EXPECT_FALSE(small->findChild<WidgetText*>("month")) << "the small card shows neither month nor day";

    const auto medium = laidOut<VelmoranthDateWidgetEntryView>(entry, WidgetFamily::systemMedium, {364, 170});
    // The medium reading joins the meaning, the kana reading and the romaji with middle dots, in
    // that order.
    EXPECT_EQ(text(*medium, "weekdayReading").text(), "星期二（繁） \u00B7  かようび \u00B7  kayoubi");
    EXPECT_EQ(text(*medium, "monthReading").text(), "つき12 \u00B7  month12");
    EXPECT_EQ(text(*medium, "dayReading").text(), "ひ31 \u00B7  day31");
    EXPECT_EQ(text(*medium, "month").text(), "12月 \u00B7  古名12");
}

struct WordCase {
    const char* description;
    std::optional<int> word;
    QString title, reading, subtitle;
};

TEST_F(EntryViewTest, WordTitleReadingAndSubtitle) {
    // Ids 1 to 4 are fixture words picked for how they are written. The expected subtitles end in
    // a space where nothing follows the meaning, as in "house ".
    const WordCase cases[] = {
        {"no word", std::nullopt, "Learn some words first", "", ""},
        {"kanji", 1, "愛", "あい \u00B7 ai", "love common"},
        {"hiragana only: no title, the reading still shows", 2, "", "いえ \u00B7 ie", "house "},
        {"katakana only", 3, "カメラ", "kamera", "camera "},
        {"no writing at all", 4, "", "nanika", "something "},
    };
    for (const WordCase& c : cases) {
        const SimpleWordEntry entry = wordEntry(c.word);
        EXPECT_EQ(VelmoranthWordEntryView::title(entry), c.title) << c.description;
        EXPECT_EQ(VelmoranthWordEntryView::readingLine(entry), c.reading) << c.description;
        EXPECT_EQ(VelmoranthWordEntryView::subtitle(entry), c.subtitle) << c.description;
    }
}

TEST_F(EntryViewTest, AnEntryWithoutAWordDimsTheRequestAndKeepsEmptyTextsInPlace) {
    const SimpleWordEntry entry = wordEntry(std::nullopt);
    const auto small = laidOut<VelmoranthWordEntryView>(entry, WidgetFamily::systemSmall, {170, 170});
    // Without a word the title is dimmed to 0.4. The test's last check shows a real word draws it
    // at 1.0.
    EXPECT_DOUBLE_EQ(text(*small, "title").opacity(), 0.4);
    for (const char* empty : {"reading", "meaning"}) {
        EXPECT_EQ(text(*small, empty).text(), "");
        // Empty texts still take up height, so the lines below them keep their places.
        EXPECT_GT(text(*small, empty).height(), 0) << empty;
    }
    EXPECT_EQ(text(*small, "weekday").text(), "火曜日");
    EXPECT_DOUBLE_EQ(
        text(*laidOut<VelmoranthWordEntryView>(wordEntry(1), WidgetFamily::systemSmall, {170, 170}), "title").opacity(),
        1.0);
}

// The small date row always reads the English note, the medium one the
// interface language's.
TEST_F(EntryViewTest, WeekdayReadingOfTheWordCard) {
    struct Case {
        const char* table;
        QString small, medium;
    };
    // The small card's weekday reading stays English whatever the table. The medium card follows
    // the table, so both match only under "en".
    const Case cases[] = {{"tc", "Tuesday かようび", "星期二（繁） かようび"},
                          {"en", "Tuesday かようび", "Tuesday かようび"}};
    for (const Case& c : cases) {
        vl::Strings::setTableForTesting(c.table);
        const SimpleWordEntry entry = wordEntry(1);
        EXPECT_EQ(
            text(*laidOut<VelmoranthWordEntryView>(entry, WidgetFamily::systemSmall, {170, 170}), "weekdayReading")
                .text(),
            c.small)
            << c.table;
        EXPECT_EQ(
            text(*laidOut<VelmoranthWordEntryView>(entry, WidgetFamily::systemMedium, {364, 170}), "weekdayReading")
                .text(),
            c.medium)
            << c.table;
    }
}

TEST_F(EntryViewTest, ALongTitleShrinksOnOneLine) {
    SimpleWordEntry entry = wordEntry(1);
    // The repeated kanji make a 24-character title. It must shrink below scale 1 and end at least
    // 17 pixels inside the right edge, while the ordinary word keeps scale 1.
    entry.word->kanji = QString("長い言葉").repeated(6);
    const auto medium = laidOut<VelmoranthWordEntryView>(entry, WidgetFamily::systemMedium, {364, 170});
    const WidgetText& title = text(*medium, "title");
    EXPECT_LT(title.scale(), 1.0);
    EXPECT_LE(title.geometry().right(), 364 - 17);
    EXPECT_DOUBLE_EQ(
        text(*laidOut<VelmoranthWordEntryView>(wordEntry(1), WidgetFamily::systemMedium, {364, 170}), "title").scale(),
        1.0);
}

// A meaning longer than the medium card has room for ends its last whole
// line in an ellipsis, above the weekday row; a short one shows whole.
TEST_F(EntryViewTest, AMeaningTooLongForTheCardEndsInAnEllipsisAboveTheWeekday) {
    SimpleWordEntry entry = wordEntry(1);
    const QString note = QString("a note that runs on and on ").repeated(12);
    // All three meaning fields get the long note, so it shows whichever table is active.
    entry.word->significance = entry.word->significanceEN = entry.word->significanceTC = note;
    const auto medium = laidOut<VelmoranthWordEntryView>(entry, WidgetFamily::systemMedium, {364, 170});
    const WidgetText& subtitle = text(*medium, "subtitle");
    const QStringList lines = subtitle.shownLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
    // Each shown line needs at least 12 pixels, so the line count times 12 fitting the height
    // means no line is cut off partway.
    EXPECT_LE(lines.size() * 12, subtitle.height()) << "whole lines of a 12-point text only";
    EXPECT_LE(subtitle.geometry().bottom(), text(*medium, "weekday").geometry().top());

    // A short meaning fits and comes out as a single shown line equal to subtitle().
    const auto whole = laidOut<VelmoranthWordEntryView>(wordEntry(1), WidgetFamily::systemMedium, {364, 170});
    EXPECT_EQ(text(*whole, "subtitle").shownLines(), QStringList{VelmoranthWordEntryView::subtitle(wordEntry(1))});
}

// The widgets draw the words and the dates in Japanese letterforms in every
// interface language, and the weekday's meaning beside its reading in the
// interface's own.
TEST_F(EntryViewTest, JapaneseIsDrawnInJapaneseLetterformsAndTheMeaningInTheInterfaceLanguages) {
    struct Case {
        const char* table;
        QStringList meaningFamilies;
    };
    // The meaning's font depends on the table, with each row allowing a primary face or a
    // fallback. The romaji at the right end is always expected in the Japanese face.
    const Case cases[] = {{"base", {"Velmoranth Sans", "Noto Sans CJK SC"}},
                          {"en", {"Velmoranth Sans JP", "Noto Sans CJK JP"}},
                          {"tc", {"Velmoranth Sans TC", "Noto Sans CJK TC"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        vl::Strings::setTableForTesting(c.table);
        // Each lambda draws one character as the word title or the weekday and returns its glyph
        // runs. drawnOtherwise runs this over letterforms::characters and must return an empty
        // string for the Japanese face.
        const auto wordTitle = [this](const QString& character) {
            SimpleWordEntry entry = wordEntry(1);
            entry.word->kanji = character;
            return text(*laidOut<VelmoranthWordEntryView>(entry, WidgetFamily::systemMedium, {364, 170}), "title")
                .glyphRuns();
        };
        EXPECT_EQ(letterforms::drawnOtherwise(letterforms::characters, wordTitle, letterforms::japaneseFace), "");
        const auto weekday = [this](const QString& character) {
            CalenderCombile day = calendar;
            day.weekdayData.kanji = character;
            const SimpleEntry entry(local(2024, 12, 31, 9), day);
            return text(*laidOut<VelmoranthDateWidgetEntryView>(entry, WidgetFamily::systemSmall, {170, 170}),
                        "weekday")
                .glyphRuns();
        };
        EXPECT_EQ(letterforms::drawnOtherwise(letterforms::characters, weekday, letterforms::japaneseFace), "");

        const SimpleEntry entry(local(2024, 12, 31, 9), calendar);
        const auto medium = laidOut<VelmoranthDateWidgetEntryView>(entry, WidgetFamily::systemMedium, {364, 170});
        // "meaning · reading · romaji": the leftmost glyphs are the meaning's,
        // the rightmost the romaji's.
        QList<QGlyphRun> reading = text(*medium, "weekdayReading").glyphRuns();
        ASSERT_FALSE(reading.isEmpty());
        // Sorting by the x of each run's first glyph makes first and last the leftmost and
        // rightmost runs, whatever order glyphRuns returns them in.
        std::sort(reading.begin(), reading.end(), [](const QGlyphRun& a, const QGlyphRun& b) {
            return a.positions().first().x() < b.positions().first().x();
        });
        EXPECT_TRUE(c.meaningFamilies.contains(reading.first().rawFont().familyName()))
            << reading.first().rawFont().familyName().toStdString();
        EXPECT_EQ(reading.last().rawFont().familyName().toStdString(), "Velmoranth Sans JP");
    }
    // Clearing the table set in the loop keeps "tc" from carrying over into later tests.
    vl::Strings::setTableForTesting({});
}

TEST_F(EntryViewTest, AFamilyNotOfferedShowsOnlyTheGreeting) {
    const SimpleEntry date(local(2024, 12, 31, 9), calendar);
    // The large family is not offered. Both views then build exactly one text, "Hello", and no
    // pictures.
    const auto dateView = laidOut<VelmoranthDateWidgetEntryView>(date, WidgetFamily::systemLarge, {364, 382});
    const auto wordView = laidOut<VelmoranthWordEntryView>(wordEntry(1), WidgetFamily::systemLarge, {364, 382});
    for (const QWidget* view :
         {static_cast<const QWidget*>(dateView.get()), static_cast<const QWidget*>(wordView.get())}) {
        const QList<WidgetText*> texts = view->findChildren<WidgetText*>();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0]->text(), "Hello");
        EXPECT_TRUE(view->findChildren<WidgetPicture*>().isEmpty());
    }
}

TEST_F(EntryViewTest, AWeekdayWithoutItsPicturesFailsTheView) {
    // A romaji with no pictures makes both constructors throw WidgetFailure. wordEntry picks up
    // the changed calendar, so the word view fails for the same reason.
    calendar.weekdayData.romaji = "nosuchday";
    EXPECT_THROW(
        VelmoranthDateWidgetEntryView(SimpleEntry(local(2024, 12, 31, 9), calendar), WidgetFamily::systemSmall),
        WidgetFailure);
    EXPECT_THROW(VelmoranthWordEntryView(wordEntry(1), WidgetFamily::systemMedium), WidgetFailure);
}

TEST(ResizedImageTest, DrawsTheWholePictureIntoTheNewSizeWhateverItsProportions) {
    // The source is 200 by 100 with a red left half and a blue right half, squeezed into 60 by 60.
    // The boundary lands at x 30, so x 10 and 25 read red and 35 and 50 read blue, at both top and
    // bottom. Points are scaled by the bitmap's device pixel ratio because the bitmap may be
    // stored at a higher resolution than its logical size.
    QImage halves(200, 100, QImage::Format_ARGB32);
    QPainter painter(&halves);
    painter.fillRect(0, 0, 100, 100, Qt::red);
    painter.fillRect(100, 0, 100, 100, Qt::blue);
    painter.end();

    const vl::Image resized = resizedImage(vl::Image(halves), 60, 60);
    EXPECT_EQ(resized.size(), QSizeF(60, 60));
    const QImage pixels = resized.bitmap();
    const qreal scale = pixels.devicePixelRatio();
    EXPECT_EQ(pixels.pixelColor(QPoint(10, 5) * scale), QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(QPoint(25, 55) * scale), QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(QPoint(35, 5) * scale), QColor(Qt::blue));
    EXPECT_EQ(pixels.pixelColor(QPoint(50, 55) * scale), QColor(Qt::blue));
}

}  // namespace
