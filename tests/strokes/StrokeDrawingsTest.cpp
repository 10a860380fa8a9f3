/*
 * Checks the committed stroke-order SVG files against the kana table and the generator's manifest.
 * readTable parses the tab-separated files, shownTexts takes both script forms of each kana and
 * diacritic row, sourceStrokes maps each text to its recorded stroke count, and expectedResource
 * derives each file name. A parameterized test parses every drawing with QXmlStreamReader and
 * checks its stroke paths and CSS through small regular-expression helpers. Two plain tests check
 * the set of files and the counts of some well-known kana.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// Lets GoogleTest print QString parameters and values as readable text in failure messages.
void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

// The generated stroke-order drawings as committed: every kana text the
// handwriting screen shows has one, it is well-formed, keeps every stroke of
// its KanjiVG source and draws them by CSS animations the page can pause.

namespace {

// VELMORANTH_SOURCE_DIR comes from the build, so the paths point into the source tree.
const QString strokesDir = QStringLiteral(VELMORANTH_SOURCE_DIR "/Velmoranth/resources/strokes/");

const QString kanaTable = QStringLiteral(VELMORANTH_SOURCE_DIR "/content/kana.tsv");

// Rows of a tab-separated source with a header; lines starting with # are notes.
QList<QHash<QString, QString>> readTable(const QString& path) {
    // A file that cannot be opened yields no rows, so every lookup built on it comes back empty.
    QList<QHash<QString, QString>> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    QStringList header;
    // The first line that is not a note becomes the header; cells beyond the header are dropped,
    // and a short row simply lacks the later keys.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        const QStringList cells = line.split('\t');
        if (header.isEmpty()) {
            header = cells;
            continue;
        }
        QHash<QString, QString> row;
        for (qsizetype i = 0; i < header.size() && i < cells.size(); ++i)
            row.insert(header[i], cells[i]);
        rows << row;
    }
    return rows;
}

// The handwriting screen walks the basic and the voiced kana, in either script.
std::vector<QString> shownTexts() {
    std::vector<QString> texts;
    for (const auto& row : readTable(kanaTable)) {
        // A missing column reads as an empty string from the const row, so such a row is skipped.
        if (row["type"] == "kana" || row["type"] == "diacritic") {
            texts.push_back(row["hiragana"]);
            texts.push_back(row["katakana"]);
        }
    }
    return texts;
}

// The stroke count of each drawing's KanjiVG source, recorded by the generator.
const QHash<QString, int>& sourceStrokes() {
    // Built once, on the first call, and shared by every test in the program.
    static const QHash<QString, int> counts = [] {
        QHash<QString, int> result;
        for (const auto& row : readTable(strokesDir + "manifest.tsv"))
            result.insert(row["text"], row["strokes"].toInt());
        return result;
    }();
    return counts;
}

// Each code point becomes lowercase hex with a leading 0; for example あ, U+3042, maps to
// 03042_anim.svg, and a text of several code points chains their parts.
QString expectedResource(const QString& text) {
    QString name;
    for (const char32_t scalar : text.toUcs4())
        name += "0" + QString::number(scalar, 16);
    return name + "_anim.svg";
}

struct Drawing {
    QString rootElement;
    QString style;
    QStringList strokeStyles;
    QString error;
};

// Reads the first svg element's style sheet and its animated strokes.
Drawing readDrawing(const QByteArray& bytes) {
    Drawing drawing;
    QXmlStreamReader xml(bytes);
    // Counts svg start tags; only elements at depth exactly 1 are read, so anything before the
    // first svg or inside a nested svg is skipped.
    int svgDepth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Records the first start element of the document, whatever it is.
            if (drawing.rootElement.isEmpty())
                drawing.rootElement = xml.name().toString();
            if (xml.name() == u"svg")
                ++svgDepth;
            if (svgDepth != 1)
                continue;
            if (xml.name() == u"style")
                drawing.style += xml.readElementText();
            else if (xml.name() == u"path" && xml.attributes().value("class") == u"stroke")
                drawing.strokeStyles << xml.attributes().value("style").toString();
        } else if (xml.isEndElement() && xml.name() == u"svg") {
            // Parsing stops at the first svg end tag, and nothing after it is read.
            break;
        }
    }
    if (xml.hasError())
        drawing.error = xml.errorString();
    return drawing;
}

QString cssValue(const QString& declarations, const QString& property) {
    // The property must open the text or follow ; or {, so a name ending another property does not
    // match; for "stroke:#333; animation-duration: 0.8s", asking for animation-duration gives
    // "0.8s", and a missing property gives an empty string.
    const QRegularExpression re("(?:^|[;{])\\s*" + QRegularExpression::escape(property) + "\\s*:\\s*([^;}]+)");
    return re.match(declarations).captured(1).trimmed();
}

QString strokeRule(const QString& style) {
    // The body of the first .stroke rule, or an empty string when there is none.
    return QRegularExpression("\\.stroke\\s*\\{([^}]*)\\}").match(style).captured(1);
}

QSet<QString> keyframeNames(const QString& style) {
    QSet<QString> names;
    auto it = QRegularExpression("@keyframes\\s+([\\w-]+)").globalMatch(style);
    while (it.hasNext())
        names.insert(it.next().captured(1));
    return names;
}

class StrokeDrawing : public ::testing::TestWithParam<QString> {};

TEST_P(StrokeDrawing, IsWellFormedKeepsEveryStrokeAndAnimatesIt) {
    const QString text = GetParam();
    ASSERT_TRUE(sourceStrokes().contains(text)) << "the generator never drew it";
    QFile file(strokesDir + expectedResource(text));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("currentColor")) << "the page makes text colour transparent";

    const Drawing drawing = readDrawing(bytes);
    ASSERT_TRUE(drawing.error.isEmpty()) << drawing.error.toStdString();
    EXPECT_EQ(drawing.rootElement, "svg");
    // ASSERT, so the per-stroke checks below never run on a drawing that lost or gained strokes.
    ASSERT_EQ(drawing.strokeStyles.size(), sourceStrokes().value(text));

    const QString rule = strokeRule(drawing.style);
    EXPECT_TRUE(cssValue(rule, "stroke").startsWith('#'));
    // chopped(1) drops the unit, so "0.8s" gives 0.8; a value in ms would parse to 0 and fail.
    EXPECT_GT(cssValue(rule, "animation-duration").chopped(1).toDouble(), 0.0);
    const QSet<QString> keyframes = keyframeNames(drawing.style);
    QSet<QString> used;
    for (const QString& style : drawing.strokeStyles) {
        const QString name = cssValue(style, "animation-name");
        EXPECT_TRUE(keyframes.contains(name)) << name.toStdString();
        EXPECT_FALSE(cssValue(style, "stroke-dasharray").isEmpty());
        used.insert(name);
    }
    // A shared animation name would collapse in the set, making it smaller than the number of
    // strokes.
    EXPECT_EQ(used.size(), drawing.strokeStyles.size()) << "each stroke has its own timing";
}

INSTANTIATE_TEST_SUITE_P(Kana, StrokeDrawing, ::testing::ValuesIn(shownTexts()),
                         [](const auto& info) { return expectedResource(info.param).chopped(9).toStdString(); });

TEST(StrokeDrawings, AreDrawnForBothScriptsOfEveryBasicAndVoicedKanaOnly) {
    const std::vector<QString> texts = shownTexts();
    // 46 basic and 25 voiced kana, each in two scripts: 142 texts.
    EXPECT_EQ(texts.size(), 2u * (46 + 25));
    const QSet<QString> shown(texts.begin(), texts.end());
    QStringList drawn = QDir(strokesDir).entryList({"*_anim.svg"}, QDir::Files);
    QSet<QString> expected;
    for (const QString& text : shown)
        expected.insert(expectedResource(text));
    // Exact set equality, so both a missing drawing and an extra one fail.
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()), expected);
}

// Counts as a learner is taught them; voiced marks add their own strokes.
TEST(StrokeDrawings, KeepTheStrokeCountsOfWellKnownKana) {
    const QHash<QString, int> known{{"あ", 3}, {"ア", 2}, {"き", 4}, {"ふ", 4}, {"を", 3}, {"ヲ", 3},
                                    {"ん", 1}, {"ン", 2}, {"が", 5}, {"パ", 3}, {"ぽ", 5}, {"ヅ", 5}};
    for (auto it = known.begin(); it != known.end(); ++it)
        EXPECT_EQ(sourceStrokes().value(it.key()), it.value()) << it.key().toStdString();
}

}  // namespace
