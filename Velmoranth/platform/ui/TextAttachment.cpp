#include "TextAttachment.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace vl {

namespace {

constexpr int kAttachmentProperty = QTextFormat::UserProperty + 1;

// The layout puts an inline object's bottom on the baseline; an attachment
// that reaches below it draws into the line's descent, above it leaves room.
class AttachmentHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        return attachment(format).layoutSize();
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override {
        const TextAttachment item = attachment(format);
        const QSizeF size = item.bounds.size().isEmpty() ? item.image.size() : item.bounds.size();
        item.image.draw(*painter, QRectF(rect.left(), rect.top(), size.width(), size.height()));
    }

private:
    static TextAttachment attachment(const QTextFormat& format) {
        return format.property(kAttachmentProperty).value<TextAttachment>();
    }
};

}  // namespace

QSizeF TextAttachment::layoutSize() const {
    const QSizeF size = bounds.size().isEmpty() ? image.size() : bounds.size();
    // The part above the baseline; a positive y lifts the image and adds to it.
    return QSizeF(size.width(), qMax(0.0, size.height() + bounds.y()));
}

std::optional<TextAttachment> TextAttachment::fromFormat(const QTextFormat& format) {
    if (format.objectType() != objectType)
        return std::nullopt;
    return format.property(kAttachmentProperty).value<TextAttachment>();
}

void TextAttachment::insert(QTextCursor& cursor) const {
    QTextCharFormat format;
    format.setObjectType(objectType);
    format.setProperty(kAttachmentProperty, QVariant::fromValue(*this));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

void TextAttachment::registerIn(QTextDocument* document) {
    auto* handler = new AttachmentHandler(document);
    document->documentLayout()->registerHandler(objectType, handler);
}

}  // namespace vl

#include "TextAttachment.moc"
