#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// A text of a widget's view: black, at an opacity, in one of the named faces.
class WidgetText : public QWidget {
    Q_OBJECT
public:
    enum class Sizing {
        // Its ideal size both ways: never wrapped nor cut short; a text too
        // long for its place runs past the widget's edge.
        fixed,
        // Wraps within the width it is given and takes the height its lines need.
        wrapping,
        // One line that shrinks, down to a hundredth of its size, to fit its width.
        shrinking,
    };

    // `face` empty: the application's font.
    WidgetText(QString text, const QString& face, qreal size, qreal opacity, Sizing sizing, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    qreal opacity() const { return m_opacity; }
    Sizing sizing() const { return m_sizing; }
    // How much the text is scaled down in its present width: 1 unless it shrinks.
    qreal scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize idealSize() const;

    QString m_text;
    QFont m_font;
    qreal m_opacity;
    Sizing m_sizing;
};
