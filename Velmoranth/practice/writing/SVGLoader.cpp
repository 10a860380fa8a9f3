/*
 * Wraps an SVG text in a fixed HTML page: first the caller's CSS, then a reset sheet, then a rule
 * tying every element's animation play state to `--style`, and finally the SVG in the body.
 * Resources are read as strict UTF-8. A missing drawing gives no loader, while an unreadable style
 * resource stops the program.
 */
#include "SVGLoader.h"

#include <QFile>
#include <QStringDecoder>
#include <optional>

#include "Fatal.h"
#include "Resources.h"

namespace {

// Sizes the svg to the whole viewport.
const char* const defaultCSS = "svg {\n    width: 100vw;\n    height: 100vh;\n}";

// Opens the style element; the caller's CSS comes right after it.
const char* const pageHead = "<!doctype html>\n<html>\n\n<head>\n    <meta charset=\"utf-8\"/>\n    <style>\n        ";

// A common reset sheet, so no browser default margin or font moves the drawing.
const char* const resetCSS =
    "a,abbr,acronym,address,applet,article,aside,audio,b,big,blockquote,body,canvas,caption,center,cite,code,dd,"
    "del,details,dfn,div,dl,dt,em,embed,fieldset,figcaption,figure,footer,form,h1,h2,h3,h4,h5,h6,header,hgroup,"
    "html,i,iframe,img,ins,kbd,label,legend,li,mark,menu,nav,object,ol,output,p,pre,q,ruby,s,samp,section,small,"
    "span,strike,strong,sub,summary,sup,table,tbody,td,tfoot,th,thead,time,tr,tt,u,ul,var,video{margin:0;padding:0;"
    "border:0;font-size:100%;font:inherit;vertical-align:baseline}article,aside,details,figcaption,figure,footer,"
    "header,hgroup,menu,nav,section{display:block}body{line-height:1}ol,ul{list-style:none}blockquote,q{quotes:none}"
    "blockquote:after,blockquote:before,q:after,q:before{content:'';content:none}table{border-collapse:collapse;"
    "border-spacing:0}";

// Until the page sets --style the play state falls back to running, so a
// fresh page animates at once; setting it pauses or resumes every element.
const char* const playStateCSS = "* {\ncolor: transparent;\nanimation-play-state: var(--style) !important;\n}";

// Closes the style element and opens the body, where the SVG text goes as it is.
const char* const styleEnd = "\n    </style>\n</head>\n\n<body>\n    ";
const char* const pageEnd = "\n</body>\n\n</html>";
const char* const indent = "\n        ";

// Gives none for an empty path, a file that cannot be opened or read, or bytes that are not valid
// UTF-8.
std::optional<QString> readUtf8(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    // Invalid bytes are rejected instead of being turned into replacement characters.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

}  // namespace

SVGLoader::Style SVGLoader::Style::defaultStyle() {
    return {defaultCSS};
}

SVGLoader::Style SVGLoader::Style::fromResource(const QString& name) {
    const std::optional<QString> css = readUtf8(vl::Resources::path(name, "css"));
    if (!css)
        vl::fatal("Cannot read file.");
    // The default rules come later, so under the CSS cascade they win over the resource's equally
    // specific svg size rules.
    return {*css + "\n" + defaultCSS};
}

SVGLoader::SVGLoader(QString svg, AnimationOwner animationOwner, QString css)
    : m_html(page(css, svg)), m_svg(std::move(svg)), m_css(std::move(css)), m_animationOwner(animationOwner) {}

std::unique_ptr<SVGLoader> SVGLoader::load(const QString& name, AnimationOwner animationOwner, const QString& css) {
    std::optional<QString> svg = readUtf8(vl::Resources::path(name, "svg"));
    if (!svg)
        return nullptr;
    return std::make_unique<SVGLoader>(std::move(*svg), animationOwner, css);
}

QString SVGLoader::page(const QString& css, const QString& svg) {
    // The play-state rule comes last and is !important, so no earlier sheet can change the play
    // state.
    return pageHead + css + indent + resetCSS + indent + playStateCSS + styleEnd + svg + pageEnd;
}
