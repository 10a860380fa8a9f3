#pragma once

#include <QString>

// One piece of a kana's origin text: plain text, or an image set inline.
struct EtymologyRun {
    QString text;
    // Set for an image; `text` is then empty.
    QString imageName;
    // A template image takes the colour of the text around it; otherwise the
    // image keeps its own colours.
    bool templateImage = false;

    static EtymologyRun plain(const QString& text) { return {text, {}, false}; }
    static EtymologyRun image(const QString& name, bool templateImage) { return {{}, name, templateImage}; }

    friend bool operator==(const EtymologyRun&, const EtymologyRun&) = default;
};
