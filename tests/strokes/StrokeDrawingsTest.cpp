#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// The generated stroke-order drawings as committed: every kana text the
// handwriting screen shows has one, it is well-formed, keeps every stroke of
// its KanjiVG source and draws them by CSS animations the page can pause.

namespace {

const QString strokesDir = QStringLiteral(VELMORANTH_SOURCE_DIR "/Velmoranth/resources/strokes/");

struct ManifestRow {
    QString text;
    QString resource;
    int strokes = 0;
};

void PrintTo(const ManifestRow& row, std::ostream* os) { *os << row.text.toStdString(); }

std::vector<ManifestRow> readManifest() {
    std::vector<ManifestRow> rows;
    QFile file(strokesDir + "manifest.tsv");
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split('\t');
        if (cells.size() == 3)
            rows.push_back({cells[0], cells[1], cells[2].toInt()});
    }
    return rows;
}

const std::vector<ManifestRow>& manifest() {
    static const std::vector<ManifestRow> rows = readManifest();
    return rows;
}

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
    int svgDepth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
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
            break;
        }
    }
    if (xml.hasError())
        drawing.error = xml.errorString();
    return drawing;
}

QString cssValue(const QString& declarations, const QString& property) {
    const QRegularExpression re("(?:^|[;{])\\s*" + QRegularExpression::escape(property) + "\\s*:\\s*([^;}]+)");
    return re.match(declarations).captured(1).trimmed();
}

QString strokeRule(const QString& style) {
    return QRegularExpression("\\.stroke\\s*\\{([^}]*)\\}").match(style).captured(1);
}

QSet<QString> keyframeNames(const QString& style) {
    QSet<QString> names;
    auto it = QRegularExpression("@keyframes\\s+([\\w-]+)").globalMatch(style);
    while (it.hasNext())
        names.insert(it.next().captured(1));
    return names;
}

class StrokeDrawing : public ::testing::TestWithParam<ManifestRow> {};

TEST_P(StrokeDrawing, IsWellFormedKeepsEveryStrokeAndAnimatesIt) {
    const ManifestRow& row = GetParam();
    EXPECT_EQ(row.resource, expectedResource(row.text));
    QFile file(strokesDir + row.resource);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.resource.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("currentColor")) << "the page makes text colour transparent";

    const Drawing drawing = readDrawing(bytes);
    ASSERT_TRUE(drawing.error.isEmpty()) << drawing.error.toStdString();
    EXPECT_EQ(drawing.rootElement, "svg");
    ASSERT_EQ(drawing.strokeStyles.size(), row.strokes);

    const QString rule = strokeRule(drawing.style);
    EXPECT_TRUE(cssValue(rule, "stroke").startsWith('#'));
    EXPECT_GT(cssValue(rule, "animation-duration").chopped(1).toDouble(), 0.0);
    const QSet<QString> keyframes = keyframeNames(drawing.style);
    QSet<QString> used;
    for (const QString& style : drawing.strokeStyles) {
        const QString name = cssValue(style, "animation-name");
        EXPECT_TRUE(keyframes.contains(name)) << name.toStdString();
        EXPECT_FALSE(cssValue(style, "stroke-dasharray").isEmpty());
        used.insert(name);
    }
    EXPECT_EQ(used.size(), drawing.strokeStyles.size()) << "each stroke has its own timing";
}

INSTANTIATE_TEST_SUITE_P(Kana, StrokeDrawing, ::testing::ValuesIn(manifest()),
                         [](const auto& info) { return info.param.resource.chopped(9).toStdString(); });

TEST(StrokeDrawings, CoverBothScriptsOfEveryBasicAndVoicedKana) {
    QSet<QString> texts;
    for (const ManifestRow& row : manifest())
        texts.insert(row.text);
    EXPECT_EQ(texts.size(), 2 * (46 + 25));
    EXPECT_EQ(texts.size(), qsizetype(manifest().size()));
}

// Counts as a learner is taught them; voiced marks add their own strokes.
TEST(StrokeDrawings, KeepTheStrokeCountsOfWellKnownKana) {
    const QHash<QString, int> known{{"あ", 3}, {"ア", 2}, {"き", 4}, {"ふ", 4}, {"を", 3}, {"ヲ", 3},
                                    {"ん", 1}, {"ン", 2}, {"が", 5}, {"パ", 3}, {"ぽ", 5}, {"ヅ", 5}};
    QHash<QString, int> counts;
    for (const ManifestRow& row : manifest())
        counts.insert(row.text, row.strokes);
    for (auto it = known.begin(); it != known.end(); ++it)
        EXPECT_EQ(counts.value(it.key()), it.value()) << it.key().toStdString();
}

}  // namespace
