#include "VLTextField.h"

#include "AccessibleDrawnText.h"
#include "SystemFont.h"
#include "installAccessibleFactory.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimerEvent>

namespace {

// A read-only field (the tile screen's, which shows the tiles picked) is a
// label to screen readers, not an edit box that refuses edits.
QAccessibleInterface* readOnlyFieldInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("VLTextField"))
        return nullptr;
    auto* field = static_cast<VLTextField*>(object);
    return field->isReadOnly() ? new vl::AccessibleDrawnText(field, [field] { return field->text(); }) : nullptr;
}

// The system's style, without the cursor it would draw.
class NoSystemCaret : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

constexpr int caretWidth = 2;

}  // namespace

VLTextField::VLTextField(QWidget* parent) : VLTextField(QString(), parent) {}

VLTextField::VLTextField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    connect(this, &QLineEdit::textChanged, this, &VLTextField::placeHint);
    connect(this, &QLineEdit::cursorPositionChanged, this, &VLTextField::wakeCaret);
    vl::installAccessibleFactory(&readOnlyFieldInterface);
}

void VLTextField::configure() {
    setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase |
                        Qt::ImhPreferLowercase);
    // An input method would turn the romaji into kana before it is checked.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAlignment(Qt::AlignCenter);
    setFont(vl::systemFont(26));
    auto* caretless = new NoSystemCaret;
    caretless->setParent(this);
    setStyle(caretless);
    m_centred = true;
    placeHint();
}

QRect VLTextField::caretRect() const {
    // The line edit marks its cursor with a box reaching 5 pixels either side of it.
    const QRect around = cursorRect();
    return QRect(around.x() + 5 - caretWidth / 2, around.y(), caretWidth, around.height());
}

void VLTextField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!m_centred || !hasFocus() || isReadOnly() || !m_caretShown)
        return;
    QPainter painter(this);
    painter.fillRect(caretRect(), palette().color(QPalette::Text));
}

void VLTextField::wakeCaret() {
    m_caretShown = true;
    const int flash = QApplication::cursorFlashTime();
    if (m_centred && hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    update();
}

void VLTextField::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_blink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_caretShown = !m_caretShown;
    update(caretRect());
}

void VLTextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    placeHint();
    wakeCaret();
}

void VLTextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_blink.stop();
    placeHint();
}

void VLTextField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeHint();
}

void VLTextField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        placeHint();
}

void VLTextField::placeHint() {
    const bool hinting = m_centred && hasFocus() && text().isEmpty() && !placeholderText().isEmpty();
    if (hinting) {
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        const QRect inner = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this);
        const int hint = fontMetrics().horizontalAdvance(placeholderText());
        // The line edit keeps a couple of pixels before its text; the hint
        // lands in the middle of what is left.
        setTextMargins(qMax(0, (inner.width() - hint) / 2 - 2), 0, 0, 0);
        if (!m_hinting)
            setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else if (m_hinting) {
        setTextMargins(0, 0, 0, 0);
        setAlignment(Qt::AlignCenter);
    }
    m_hinting = hinting;
}
