#pragma once

#include <QString>
#include <memory>

#include "AnimationOwner.h"

// The page of one stroke-order drawing: the drawing's SVG text inside a small
// HTML page whose style sheet lets the page pause and resume every animation.
class SVGLoader {
public:
    // A style sheet placed first in the page's style element.
    struct Style {
        QString rawCSS;

        // Makes the drawing fill the page.
        static Style defaultStyle();
        // The style-sheet resource `name` + "css" followed by the default style;
        // an unreadable resource stops the program.
        static Style fromResource(const QString& name);
    };

    SVGLoader(QString svg, AnimationOwner animationOwner, QString css);

    // The drawing resource `name` + "svg"; none when it is missing,
    // unreadable or not UTF-8.
    static std::unique_ptr<SVGLoader> load(const QString& name, AnimationOwner animationOwner, const QString& css);

    // The complete page around `svg`, with `css` first in its style element.
    static QString page(const QString& css, const QString& svg);

    const QString& html() const { return m_html; }
    const QString& svg() const { return m_svg; }
    const QString& css() const { return m_css; }
    AnimationOwner animationOwner() const { return m_animationOwner; }

private:
    QString m_html;
    QString m_svg;
    QString m_css;
    AnimationOwner m_animationOwner;
};
