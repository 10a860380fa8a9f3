#pragma once

#include <QWidget>

class QLabel;

namespace vl {
class AttributedLabel;
}

// One column of the hint panel: what it shows (romaji, hiragana, katakana)
// over the text in large type, over a line on where it comes from. A line
// with nothing to say takes no room.
class KanaHintWord : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 10;

    explicit KanaHintWord(QWidget* parent = nullptr);

    QLabel* typeLabel() const { return m_typeLabel; }
    QLabel* textLabel() const { return m_textLabel; }
    vl::AttributedLabel* descLabel() const { return m_descLabel; }

    // Shows or hides the origin line by whether it holds any text.
    void descChanged();

private:
    QLabel* m_typeLabel;
    QLabel* m_textLabel;
    vl::AttributedLabel* m_descLabel;
};
