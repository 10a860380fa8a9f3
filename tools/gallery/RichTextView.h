/*
 * Declares a widget that owns a rich-text document, hands it out to be filled through document(),
 * and reports a height that depends on its width.
 */
#pragma once

#include <QTextDocument>
#include <QWidget>

// Draws a rich-text document with inline image attachments.
class RichTextView : public QWidget {
    Q_OBJECT
public:
    explicit RichTextView(QWidget* parent = nullptr);

    QTextDocument& document() { return m_document; }
    QSize sizeHint() const override;
    // Returning true makes Qt layouts ask heightForWidth, so wrapped text gets the height it
    // needs.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextDocument m_document;
};
