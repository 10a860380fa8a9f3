#include "VLTextField.h"

#include "SystemFont.h"

void VLTextField::configure() {
    setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase |
                        Qt::ImhPreferLowercase);
    // An input method would turn the romaji into kana before it is checked.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAlignment(Qt::AlignCenter);
    setFont(vl::systemFont(26));
}
