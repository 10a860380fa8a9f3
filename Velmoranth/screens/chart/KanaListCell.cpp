/*
 * Paints one chart tile and works out what it shows. kanaText picks the text for the script, and
 * the note rules decide which kana get a column note above or a group note beside. The owning view
 * calls prepareForReuse, then sets note room, checkability, script and kana, then calls configure,
 * and may then call setSelectedStyle. Each change of state refreshes the cursor and accessible
 * name and asks for a repaint. paintEvent draws the optional green disc, then the kana centred on
 * the tile with any trailing part in a smaller font, then the notes in the margins outside the
 * tile.
 */
#include "KanaListCell.h"

#include "Appearance.h"
#include "Strings.h"
#include "SystemColors.h"
#include "SystemFont.h"
#include "VLStyle.h"

#include <QEvent>
#include <QPainter>
#include <QStringList>

#include <utility>

namespace {

// Which kana carry a note, by kind of kana: a top note (the column) on the
// kinds' first line, a side note (the consonant group) on their first column.
struct NoteRule {
    // Matched against KanaData::type; the first rule whose type is equal applies.
    QString type;
    QString topSection;
    QStringList topRows;
    QString sideRow;
    QStringList sideSections;
};

const QList<NoteRule>& noteRules() {
    static const QList<NoteRule> rules{
        {"kana", "origin", {"a", "i", "u", "e", "o"}, "a", {"origin", "k", "s", "t", "n", "h", "m", "y", "r", "w"}},
        {"diacritic", "g", {"a", "i", "u", "e", "o"}, "a", {"g", "z", "d", "b", "p"}},
        {"digraph", "k", {"ya", "yu", "yo"}, "ya", {"k", "s", "n", "t", "h", "m", "r", "g", "j", "b", "p"}},
    };
    return rules;
}

// Searches the three rules in order. It returns null for a type with no rule, and then both note
// functions return empty.
const NoteRule* ruleFor(const KanaData& kana) {
    for (const NoteRule& rule : noteRules()) {
        if (rule.type == kana.type)
            return &rule;
    }
    return nullptr;
}

// The plain vowels have no consonant: their group is written as a dash.
constexpr auto vowelSection = "origin";
constexpr auto vowelGroupNote = "-";

constexpr qreal discPadding = 5;

QFont secondaryFont() {
    return vl::japaneseFont(KanaListCell::secondaryFontSize, QFont::Medium);
}

// The tile's text in the kana font, and the smaller, dimmer rest after it.
std::pair<QString, QString> textParts(const KanaTileText& text) {
    // With no secondary part the whole string is the first part. The split depends only on the
    // start: everything from it to the end becomes the rest.
    const qsizetype split = text.secondaryLength ? text.secondaryStart : text.text.size();
    return {text.text.left(split), text.text.mid(split)};
}

// The width of the whole line as painted: the first part measured in the kana font, the rest in
// the secondary font.
qreal textWidth(const QFontMetricsF& main, const std::pair<QString, QString>& parts) {
    return main.horizontalAdvance(parts.first) + QFontMetricsF(secondaryFont()).horizontalAdvance(parts.second);
}

}  // namespace

KanaListCell::KanaListCell(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

QFont KanaListCell::kanaFont() const {
    return vl::japaneseFont(kanaFontSize);
}

KanaTileText KanaListCell::kanaText(KanaListType listType, const KanaData& kana) {
    switch (listType) {
    case KanaListType::hiragana: return {kana.hiragana};
    case KanaListType::katakana: return {kana.katakana};
    case KanaListType::both: break;
    }
    // For both scripts the text is hiragana, a space, then katakana. The split falls at the
    // hiragana's length, so the space and the katakana (katakana length plus one) are painted as
    // the smaller, dimmer rest.
    return {kana.hiragana + ' ' + kana.katakana, int(kana.hiragana.size()), int(kana.katakana.size()) + 1};
}

QString KanaListCell::topNote(const KanaData& kana) {
    const NoteRule* rule = ruleFor(kana);
    // Example: a plain kana in section "origin" with row "i" gets the top note "i". The same row
    // in section "k" gets none, because only the rule's first section carries column notes.
    if (rule && kana.section == rule->topSection && rule->topRows.contains(kana.row))
        return kana.row;
    return {};
}

QString KanaListCell::sideNote(const KanaData& kana) {
    const NoteRule* rule = ruleFor(kana);
    // Only kana on the rule's first row get a group note. For the vowel section the note is a
    // dash, not the section name.
    if (!rule || kana.row != rule->sideRow || !rule->sideSections.contains(kana.section))
        return {};
    return kana.section == vowelSection ? QString(vowelGroupNote) : kana.section;
}

void KanaListCell::configure() {
    if (!m_kana)
        return;
    // A blank cell clears its text even without a script. A non-blank kana with no script returns
    // before notes, accessibility or painting are touched.
    if (m_kana->isBlankCell()) {
        m_text = {};
    } else {
        if (!m_listType)
            return;
        m_text = kanaText(*m_listType, *m_kana);
    }
    // A note is only ever added: a reused tile starts empty.
    if (const QString top = topNote(*m_kana); !top.isEmpty())
        m_topNote = top;
    if (const QString side = sideNote(*m_kana); !side.isEmpty())
        m_sideNote = side;
    applyAccessibleName();
    update();
}

void KanaListCell::prepareForReuse() {
    m_text = {};
    m_topNote.clear();
    m_sideNote.clear();
    m_selected = false;
    applyAccessibleName();
    update();
}

void KanaListCell::setSelectedStyle() {
    m_selected = true;
    applyAccessibleName();
    update();
}

void KanaListCell::setNormalStyle() {
    m_selected = false;
    applyAccessibleName();
    update();
}

void KanaListCell::setNoteRoom(const QMargins& room) {
    setContentsMargins(room);
    update();
}

void KanaListCell::applyAccessibleName() {
    // A tile with no text or no kana counts as blank. It gets the arrow cursor and an empty name,
    // so nothing presents it as pressable.
    const bool blank = m_text.text.isEmpty() || !m_kana;
    setCursor(blank ? Qt::ArrowCursor : Qt::PointingHandCursor);
    const QString name = blank ? QString() : m_text.text + ", " + m_kana->romaji;
    // Compared first so that setAccessibleName is called only when the name really changes; the
    // same holds for the description below.
    if (name != accessibleName())
        setAccessibleName(name);
    // The picked description is given only in selection mode, matching the checked state the
    // accessible interface reports.
    const QString description = m_checkable && m_selected ? vl::Strings::text("hint.kana_picked") : QString();
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void KanaListCell::setCheckable(bool checkable) {
    m_checkable = checkable;
    applyAccessibleName();
}

QRectF KanaListCell::kanaBackgroundRect() const {
    const QRectF tile = tileRect();
    const qreal width = textWidth(QFontMetricsF(kanaFont()), textParts(m_text));
    const qreal height = tile.height();
    // The disc is never narrower than its height (a circle for short text), otherwise the text
    // width plus 5 on each side, and never wider than the tile. Example: a tile 60 wide and 33
    // high with text 40 wide gives min(60, max(33, 50)) = 50.
    const qreal discWidth = qMin(tile.width(), qMax(height, width + 2 * discPadding));
    return QRectF(tile.center().x() - discWidth / 2, tile.top(), discWidth, height);
}

QSize KanaListCell::sizeHint() const {
    // The base tile size plus the note room on the left and top, so cells in the first line or
    // first column ask for more room.
    return QSize(60, 33) + QSize(noteRoom().left(), noteRoom().top());
}

void KanaListCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = tileRect();
    if (m_selected) {
        const QRectF disc = kanaBackgroundRect();
        painter.setPen(Qt::NoPen);
        painter.setBrush(VLStyle::accentGreen());
        painter.drawRoundedRect(disc, disc.height() * 0.5, disc.height() * 0.5);
    }

    const QColor labelColor = m_selected ? QColor(Qt::white) : vl::SystemColors::label();
    const QFont main = kanaFont();
    const QFontMetricsF mainMetrics(main);
    const auto parts = textParts(m_text);
    const auto& [first, second] = parts;
    const qreal width = textWidth(mainMetrics, parts);
    // Places the baseline so that the band from ascent to descent is centred vertically on the
    // tile.
    const qreal baseline = tile.center().y() + (mainMetrics.ascent() - mainMetrics.descent()) / 2;
    // Starts half the combined width left of the centre, so both parts together are centred.
    qreal x = tile.center().x() - width / 2;
    painter.setFont(main);
    painter.setPen(labelColor);
    painter.drawText(QPointF(x, baseline), first);
    if (!second.isEmpty()) {
        x += mainMetrics.horizontalAdvance(first);
        painter.setFont(secondaryFont());
        painter.setPen(vl::SystemColors::secondaryLabel());
        painter.drawText(QPointF(x, baseline), second);
    }

    // The notes are drawn outside the tile. The top note goes in the band from the widget's top
    // edge down to the tile, and the side note in the left margin, each centred in its band.
    painter.setFont(vl::japaneseFont(noteFontSize));
    painter.setPen(vl::SystemColors::secondaryLabel());
    if (!m_topNote.isEmpty())
        painter.drawText(QRectF(tile.left(), 0, tile.width(), noteRoom().top()), Qt::AlignCenter, m_topNote);
    if (!m_sideNote.isEmpty())
        painter.drawText(QRectF(0, tile.top(), noteRoom().left(), tile.height()), Qt::AlignCenter, m_sideNote);
}

void KanaListCell::changeEvent(QEvent* event) {
    // Repaints on appearance changes because all colours are looked up at paint time.
    if (vl::Appearance::changedBy(event))
        update();
    QWidget::changeEvent(event);
}
