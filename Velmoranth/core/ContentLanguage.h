#pragma once

#include <QString>

// The language content texts are shown in, chosen by the string-table entry
// "localization_key". It is looked up at every call so that a change of table
// shows at once.
class ContentLanguage {
public:
    enum Language { base, english, traditionalChinese };

    // "en" and "tc" (exactly) choose English and Traditional Chinese; anything
    // else, a missing entry included, the base language.
    static Language current();
    static Language fromKey(const QString& localizationKey);

    template <typename T>
    static T pick(const T& englishText, const T& traditionalChineseText, const T& baseText) {
        switch (current()) {
        case english: return englishText;
        case traditionalChinese: return traditionalChineseText;
        case base: break;
        }
        return baseText;
    }
};
