#pragma once

#include <Console.h>
#include <JapaneseNumberConverter.h>
#include <TextKind.h>

#include <QWidget>

#include <optional>

class QLabel;
class NumberInputValidator;
class QLineEdit;
class VLInteractiveCell;

namespace vl {
class ImageView;
class LayerView;
}  // namespace vl

// The number translator of the numbers-and-dates screen: a field where a
// number is typed and, beside it, its Japanese reading in kanji, hiragana and
// romaji, updated on every keystroke. A click (or Enter) on the readings
// copies all three and flashes "copied". Place it about 180 high.
//
// The field takes ASCII digits with at most one point (see
// NumberInputValidator). While it holds no number the readings show the hint;
// a number with ten or more integer digits shows the over-length texts.
// Either way there is nothing to copy. A refused key says nothing; a refused
// paste says why (too long, or not a number) and leaves the field as it was.
class NumberTranslateCell : public QWidget {
    Q_OBJECT
public:
    explicit NumberTranslateCell(QWidget* parent = nullptr, vl::Console& console = vl::Console::standard());

    QLineEdit* numberTextField() const { return m_numberTextField; }
    VLInteractiveCell* stackContainerView() const { return m_stackContainerView; }
    QLabel* numberRomajiLabel() const { return m_numberRomajiLabel; }
    QLabel* numberKanaLabel() const { return m_numberKanaLabel; }
    QLabel* numberKanjiLabel() const { return m_numberKanjiLabel; }
    vl::ImageView* bubbleImageView() const { return m_bubbleImageView; }
    vl::LayerView* containerBGView() const { return m_containerBGView; }

    // What a click copies: kanji, hiragana and romaji, a blank apart.
    const std::optional<QString>& finalNumberResult() const { return m_finalNumberResult; }

    // Reads the field's number again (run on every change of its text).
    void textFieldUpdate();
    void copyNumberResult();

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void inputRejected();
    void showHint(const QString& kanjiLine);
    // The reading lines show the number's Japanese readings, or a hint.
    void setReadingsKind(vl::TextKind kind);
    void applyAppearance();

    vl::Console& m_console;
    vl::LayerView* m_containerBGView;
    QLineEdit* m_numberTextField;
    NumberInputValidator* m_validator = nullptr;
    // A key is being typed (and not pasted) into the field.
    bool m_keyTyped = false;
    VLInteractiveCell* m_stackContainerView;
    vl::ImageView* m_bubbleImageView;
    QLabel* m_numberKanjiLabel;
    QLabel* m_numberKanaLabel;
    QLabel* m_numberRomajiLabel;
    JapaneseNumberConverter m_converter;
    std::optional<QString> m_finalNumberResult;
    // The field's text the readings were last made from.
    QString m_readText;
};
