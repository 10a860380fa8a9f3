#pragma once

#include <QBasicTimer>
#include <QLineEdit>

// The text field of the typed-answer screens, set up for typing romaji.
//
// A centred line edit hides its placeholder while it has focus; a learner
// would meet a bare line. While a configured field is empty and focused, it
// lays its hint out from the left, shifted so the hint still sits in the
// middle, with the cursor just before it; the first keystroke brings the
// centred text back.
//
// The system draws a line edit's cursor by inverting what lies under it
// (black on white, whatever the theme); a configured field draws its own,
// blinking, in its text colour.
class VLTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit VLTextField(QWidget* parent = nullptr);
    explicit VLTextField(const QString& text, QWidget* parent = nullptr);

    // Plain ASCII input without corrections or capitals, centred, large.
    virtual void configure();

    // True while the field shows its hint in place of centred text.
    bool isShowingFocusedHint() const { return m_hinting; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeHint();
    // Shows the cursor and starts its blink over, as after a keystroke.
    void wakeCaret();
    QRect caretRect() const;

    bool m_centred = false;
    bool m_hinting = false;
    bool m_caretShown = true;
    QBasicTimer m_blink;
};
