#pragma once

#include <TextKind.h>

#include <QString>

// One piece of a kana's origin text: plain text, or an image set inline.
struct EtymologyRun {
    // For an image, what it shows (the kanji or the kana), which screen
    // readers read in its place.
    QString text;
    // Set for an image.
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
    // A picture's text is the character it shows, for screen readers.
    static EtymologyRun image(const QString& name, bool templateImage, const QString& shows) {
        return {shows, name, templateImage, vl::TextKind::japanese};
    }

    friend bool operator==(const EtymologyRun&, const EtymologyRun&) = default;
};
