/*
 * A label that draws black text at a given opacity in one of three sizing modes, and can mix fonts
 * per piece. The pieces constructor joins the pieces into one text and records a format range for
 * each piece whose kind differs from the first. When any range exists, the ideal size and the
 * painting go through a single unwrapped QTextLayout line, whatever the sizing mode. Otherwise the
 * fixed mode draws at its ideal size, the wrapping mode word-wraps with height-for-width and
 * elides its last fitting line, and the shrinking mode scales one line down to the width.
 */
#include "WidgetText.h"

#include <Fonts.h>
#include <Strings.h>
#include <SystemFont.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Keeps the shrink factor above zero, because painting divides the width by it.
constexpr qreal smallestScale = 0.01;

}  // namespace

QList<WidgetText::Piece> WidgetText::filled(const QString& pattern, const QList<Piece>& values) {
    // The pattern is localized first, then split into literal pieces and argument pieces. Literal
    // text is tagged Japanese, and each argument keeps its value's kind. Example: "%@ · %@" with
    // an interface value and a Japanese value gives interface, Japanese and Japanese pieces.
    QStringList texts;
    for (const Piece& value : values)
        texts << value.text;
    QList<Piece> pieces;
    for (const auto& piece : vl::Strings::fillPieces(vl::Strings::text(pattern), texts))
        pieces.append({piece.text, piece.argument < 0 ? vl::TextKind::japanese : values[piece.argument].kind});
    return pieces;
}

WidgetText::WidgetText(const QList<Piece>& pieces, const QString& face, qreal size, qreal opacity, Sizing sizing,
                       QWidget* parent)
    : WidgetText(QString(), face, size, opacity, sizing, parent) {
    // No pieces give an empty text in the face's font with no ranges.
    if (pieces.isEmpty())
        return;
    // The base font follows the first piece's kind. Each later piece is compared with the first
    // piece, not with the piece before it. Example: pieces of lengths 2, 3 and 4 with kinds
    // Japanese, Japanese and interface give one range starting at 5 with length 4.
    m_font = vl::fontOfKind(m_font, pieces.first().kind);
    for (const Piece& piece : pieces) {
        if (piece.kind != pieces.first().kind) {
            QTextCharFormat format;
            format.setFont(vl::fontOfKind(m_font, piece.kind));
            m_pieceFormats.append({int(m_text.size()), int(piece.text.size()), format});
        }
        m_text += piece.text;
    }
}

WidgetText::WidgetText(QString text, const QString& face, qreal size, qreal opacity, Sizing sizing, QWidget* parent)
    : QWidget(parent),
      m_text(std::move(text)),
      m_font(face.isEmpty() ? QApplication::font() : vl::Fonts::font(face, size)),
      m_opacity(opacity),
      m_sizing(sizing) {
    // Fixed text keeps its ideal size. Wrapping text takes its preferred width and at least the
    // height its wrapped lines need. Shrinking text may narrow, because its minimum width is zero,
    // but keeps a fixed height.
    switch (sizing) {
    case Sizing::fixed: setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); break;
    case Sizing::wrapping: {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        break;
    }
    case Sizing::shrinking: setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); break;
    }
    setAttribute(Qt::WA_TranslucentBackground);
}

std::unique_ptr<QTextLayout> WidgetText::piecesLine() const {
    auto layout = std::make_unique<QTextLayout>(m_text, m_font);
    layout->setFormats(m_pieceFormats);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    // A line this wide means the pieces never wrap. A new layout is built on every call and handed
    // to the caller to measure or draw.
    line.setLineWidth(std::numeric_limits<int>::max() / 2);
    layout->endLayout();
    return layout;
}

QList<QGlyphRun> WidgetText::glyphRuns() const {
    return piecesLine()->glyphRuns();
}

// An empty text still takes a line's height, as the texts around it expect.
QSize WidgetText::idealSize() const {
    // With ranges, the size is the natural width and the height of that single line. Otherwise it
    // comes from the font metrics of the text, and is never less than one line's height.
    if (!m_pieceFormats.isEmpty()) {
        const std::unique_ptr<QTextLayout> layout = piecesLine();
        const QTextLine line = layout->lineAt(0);
        return {int(std::ceil(line.naturalTextWidth())), int(std::ceil(line.height()))};
    }
    const QFontMetricsF metrics(m_font);
    const QSizeF size = metrics.size(0, m_text);
    return {int(std::ceil(size.width())), int(std::ceil(std::max(size.height(), metrics.height())))};
}

QSize WidgetText::sizeHint() const { return idealSize(); }

QSize WidgetText::minimumSizeHint() const {
    // Fixed text cannot shrink below its ideal size; the other modes may go down to zero width at
    // their ideal height.
    const QSize ideal = idealSize();
    switch (m_sizing) {
    case Sizing::fixed: return ideal;
    case Sizing::wrapping:
    case Sizing::shrinking: break;
    }
    return {0, ideal.height()};
}

bool WidgetText::hasHeightForWidth() const { return m_sizing == Sizing::wrapping; }

int WidgetText::heightForWidth(int width) const {
    if (m_sizing != Sizing::wrapping)
        return QWidget::heightForWidth(width);
    // The height of the text word-wrapped at the given width (at least 1), and never less than one
    // line.
    const QFontMetricsF metrics(m_font);
    const QRectF lines = metrics.boundingRect(QRectF(0, 0, std::max(width, 1), std::numeric_limits<int>::max() / 2),
                                              Qt::TextWordWrap, m_text);
    return int(std::ceil(std::max(lines.height(), metrics.height())));
}

QStringList WidgetText::shownLines() const {
    // Any mode but wrapping, and any empty text, shows the text as one line.
    if (m_sizing != Sizing::wrapping || m_text.isEmpty())
        return {m_text};
    // The room counts the first line's height and then one spacing per further line. Example: a
    // height of 40 with a line height of 17 and a spacing of 20 gives (40 - 17) / 20 = 1.15,
    // truncated to 1, plus 1: two lines.
    const QFontMetricsF metrics(m_font);
    // At least one line, however short the room.
    const int room = std::max(1, int((height() - metrics.height()) / metrics.lineSpacing()) + 1);
    QTextLayout layout(m_text, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    // Each line is laid out at the widget's width and taken from the text by its start and length.
    // With room for only one line, the whole text is elided onto that line.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width(), 1));
        if (lines.size() == room - 1) {
            // The last line there is room for holds the rest, cut short if it is longer.
            lines << metrics.elidedText(m_text.mid(line.textStart()), Qt::ElideRight, std::max(width(), 1));
            break;
        }
        lines << m_text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

qreal WidgetText::scale() const {
    if (m_sizing != Sizing::shrinking)
        return 1.0;
    const qreal ideal = QFontMetricsF(m_font).horizontalAdvance(m_text);
    // A text that fits, or that has no width, is drawn unscaled. Example: an ideal width of 200 in
    // a 150-wide widget gives a factor of 0.75.
    if (ideal <= width() || ideal <= 0.0)
        return 1.0;
    return std::max(smallestScale, width() / ideal);
}

void WidgetText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    // The opacity becomes the alpha of a black pen, so every mode draws black.
    painter.setPen(QColor::fromRgbF(0, 0, 0, float(m_opacity)));
    if (!m_pieceFormats.isEmpty()) {
        const std::unique_ptr<QTextLayout> layout = piecesLine();
        // Mixed fonts are drawn as one line at its natural size, centred vertically, without
        // wrapping or shrinking.
        layout->draw(&painter, QPointF(0, (height() - layout->lineAt(0).height()) / 2.0));
        return;
    }
    switch (m_sizing) {
    case Sizing::fixed: painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text); break;
    case Sizing::wrapping: {
        const QFontMetricsF metrics(m_font);
        qreal top = 0;
        for (const QString& line : shownLines()) {
            // Each line gets its own rectangle one font height tall, and the next starts one line
            // spacing lower, matching the count in shownLines.
            painter.drawText(QRectF(0, top, width(), metrics.height()), Qt::AlignLeft | Qt::TextSingleLine, line);
            top += metrics.lineSpacing();
        }
        break;
    }
    case Sizing::shrinking: {
        const qreal factor = scale();
        // The painter scales about the left middle of the widget. The rectangle's width is divided
        // by the factor, so once scaled it spans exactly the widget's width; at a factor of 0.75 a
        // 150-wide widget gets a 200-wide rectangle.
        painter.translate(0, height() / 2.0);
        painter.scale(factor, factor);
        const qreal lineHeight = QFontMetricsF(m_font).height();
        painter.drawText(QRectF(0, -lineHeight / 2.0, width() / factor, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
        break;
    }
    }
}
