#pragma once

#include <TextKind.h>

#include <QString>

// One piece of a kana's origin text: plain text, or an image set inline.
struct EtymologyRun {
    QString text;
    // Set for an image; `text` is then empty.
    QString imageName;
    // A template image takes the colour of the text around it; otherwise the
    // image keeps its own colours.
    bool templateImage = false;
    // What plain text is: a kanji origin or a Japanese name inside a note
    // keeps its Japanese letterforms.
    vl::TextKind kind = vl::TextKind::interface;

    static EtymologyRun plain(const QString& text, vl::TextKind kind = vl::TextKind::interface) {
        return {text, {}, false, kind};
    }
    static EtymologyRun image(const QString& name, bool templateImage) { return {{}, name, templateImage}; }

    friend bool operator==(const EtymologyRun&, const EtymologyRun&) = default;
};
