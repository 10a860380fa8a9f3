/*
 * Runs the render command in-process against the fixture's database and a recording console, and
 * checks its exit codes. Code 0 leaves a PNG of the widget's entry at the given moment, sized to
 * the family in device pixels. Code 2 is a malformed command line, with the first logged line
 * naming the fault. Code 1 is a widget that cannot draw, which logs its reason and writes no file.
 */
#include "RecordingConsole.h"
#include "WidgetFixture.h"

#include <RenderCommand.h>

#include <QGuiApplication>
#include <QImage>

namespace {

class RenderCommandTest : public WidgetFixture {
protected:
    int render(const QStringList& arguments) {
        // The program name and "--render" are put in front, so each test passes only what follows
        // them on a command line.
        return RenderCommand::run(QStringList{"velmoranth-widgets", "--render"} + arguments, console);
    }
    // The output path lies in the fixture's temporary home, so each test writes into a folder of
    // its own.
    QString out = home.filePath("card.png");
    RecordingConsole console;
};

TEST_F(RenderCommandTest, DrawsTheEntryOfThatMomentInTheFamilysSize) {
    // Images are measured in device pixels, so each expected size is scaled: a medium 364x170 at
    // ratio 2 is 728x340.
    const qreal scale = qGuiApp->devicePixelRatio();
    // Word 1 is stored in the learner's list, so the word widget has something to draw.
    storeWordList({1});
    const struct {
        const char* kind;
        const char* family;
        QSize size;
    } cases[] = {
        {"VelmoranthDateWidget", "small", {170, 170}},
        {"VelmoranthDateWidget", "medium", {364, 170}},
        {"com.velmoranth.word", "small", {170, 170}},
        {"com.velmoranth.word", "medium", {364, 170}},
    };
    for (const auto& c : cases) {
        // Removing the file first means the image read below comes from this case and not from the
        // one before.
        QFile::remove(out);
        ASSERT_EQ(render({c.kind, c.family, "--at", "2024-12-31T23:30:00", "--out", out}), 0)
            << console.logged.join("\n").toStdString();
        const QImage picture(out);
        EXPECT_EQ(picture.size(), c.size * scale) << c.kind << " " << c.family;
        // A transparent corner with an opaque centre shows the card was drawn with rounded
        // corners.
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0) << "rounded corners";
        EXPECT_EQ(picture.pixelColor(picture.rect().center()).alpha(), 255);
    }
}

TEST_F(RenderCommandTest, AWrongCommandLineSaysWhatIsWrong) {
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"VelmoranthDateWidget", "small", "--at", "2024-12-31T23:30:00"}, "--out"},
        {{"com.example.none", "small", "--at", "2024-12-31T23:30:00", "--out", "x.png"}, "no widget of kind"},
        {{"VelmoranthDateWidget", "large", "--at", "2024-12-31T23:30:00", "--out", "x.png"}, "no family large"},
        {{"VelmoranthDateWidget", "small", "--at", "yesterday", "--out", "x.png"}, "not an ISO 8601 time"},
    };
    for (const auto& c : cases) {
        console.logged.clear();
        EXPECT_EQ(render(c.arguments), 2) << c.says;
        ASSERT_FALSE(console.logged.isEmpty());
        EXPECT_TRUE(console.logged.first().contains(c.says)) << console.logged.first().toStdString();
    }
}

TEST_F(RenderCommandTest, AWidgetThatFailsEndsWithItsReason) {
    // The calender rows of type 2 are deleted, and the expected message reports that the weekday
    // row for the date is missing.
    FixtureDatabase noCalendar = content("DELETE FROM calender WHERE type = 2;");
    DatabaseManager manager(noCalendar.path());
    DatabaseManager::setSharedForTesting(&manager);
    EXPECT_EQ(render({"VelmoranthDateWidget", "small", "--at", "2024-12-31T23:30:00", "--out", out}), 1);
    // The fixture's database is shared again before the local manager goes out of scope.
    DatabaseManager::setSharedForTesting(&database);
    EXPECT_EQ(console.logged,
              QStringList{"widget VelmoranthDateWidget cannot draw its entry: the calendar table has no "
                          "weekday row for 2024-12-31"});
    // A failed draw leaves no partial image behind.
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
