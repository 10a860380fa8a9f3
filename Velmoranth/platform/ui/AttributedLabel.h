#pragma once

#include <QColor>
#include <QTextOption>
#include <QWidget>

class QTextCursor;
class QTextDocument;

namespace vl {

// A label of rich text that can carry inline images (TextAttachment). Runs
// without a colour of their own take the label's text colour and font.
class AttributedLabel : public QWidget {
    Q_OBJECT
public:
    explicit AttributedLabel(QWidget* parent = nullptr);

    // Empties the label and hands out a cursor to write its new text with.
    QTextCursor replaceText();
    QString plainText() const;
    // The text as a screen reader reads it: each inline image stands as the
    // text it shows.
    QString accessibleText() const;
    const QTextDocument* document() const { return m_document; }

    void setTextColor(const QColor& color);
    QColor textColor() const { return m_textColor; }
    void setFont(const QFont& font);
    void setAlignment(Qt::Alignment alignment);
    void setWrapMode(QTextOption::WrapMode mode);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyOptions();
    qreal attachmentOverhang() const;

    QTextDocument* m_document;
    QColor m_textColor = Qt::black;
    QTextOption m_option;
};

}  // namespace vl
