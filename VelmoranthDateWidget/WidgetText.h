#pragma once

#include <TextKind.h>

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QWidget>

#include <memory>

// A text of a widget's view: black, at an opacity, in one of the named faces.
class WidgetText : public QWidget {
    Q_OBJECT
public:
    enum class Sizing {
        // Its ideal size both ways: never wrapped nor cut short; a text too
        // long for its place runs past the widget's edge.
        fixed,
        // Wraps within the width it is given and takes the height its lines
        // need; where the card cannot give that height, the last line that
        // fits ends in an ellipsis.
        wrapping,
        // One line that shrinks, down to a hundredth of its size, to fit its width.
        shrinking,
    };

    // One piece of a text and the letterforms it takes.
    struct Piece {
        QString text;
        vl::TextKind kind;
    };

    // `face` empty: the application's font.
    WidgetText(QString text, const QString& face, qreal size, qreal opacity, Sizing sizing, QWidget* parent = nullptr);
    // A text of pieces in the size and weight of `face`, each piece in the
    // letterforms of its kind: a meaning in the interface language beside a
    // Japanese reading. Pieces of more than one kind keep to one line.
    WidgetText(const QList<Piece>& pieces, const QString& face, qreal size, qreal opacity, Sizing sizing,
               QWidget* parent = nullptr);

    // The text the string key `pattern` gives, each "%@" filled with a value
    // in the value's letterforms; the pattern's own characters (separators)
    // belong to the Japanese line.
    static QList<Piece> filled(const QString& pattern, const QList<Piece>& values);

    const QString& text() const { return m_text; }
    qreal opacity() const { return m_opacity; }
    Sizing sizing() const { return m_sizing; }
    // How much the text is scaled down in its present width: 1 unless it shrinks.
    qreal scale() const;
    // The glyphs the text is drawn with, in the fonts that draw them.
    QList<QGlyphRun> glyphRuns() const;
    // The lines a wrapping text shows in its present size, top to bottom.
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize idealSize() const;
    // The text on one line, each piece in its own font.
    std::unique_ptr<QTextLayout> piecesLine() const;

    QString m_text;
    QFont m_font;
    // The pieces whose font is not `m_font`; none for a text of one kind.
    QList<QTextLayout::FormatRange> m_pieceFormats;
    qreal m_opacity;
    Sizing m_sizing;
};
