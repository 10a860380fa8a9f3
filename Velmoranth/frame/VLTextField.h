#pragma once

#include <QLineEdit>

// The text field of the typed-answer screens, set up for typing romaji.
class VLTextField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Plain ASCII input without corrections or capitals, centred, large.
    virtual void configure();
};
