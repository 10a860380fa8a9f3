/*
 * Checks how SVGLoader wraps a drawing in an HTML page. The given CSS goes first inside a single
 * style element, followed by a fixed reset sheet and a rule that ties every element's animation
 * play state to the --style variable, and the drawing fills the body. Loading by name reads
 * strokes/<name>.svg under the directory named by VELMORANTH_RESOURCES. A style resource is a .css
 * file in that directory, with the default svg sizing rule appended to it.
 */
#include "Resources.h"
#include "SVGLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The reset rules the page embeds verbatim after the given style; both expected pages are built on
// this exact text.
const char* const resetSheet =
    "a,abbr,acronym,address,applet,article,aside,audio,b,big,blockquote,body,canvas,caption,center,cite,code,dd,del,"
    "details,dfn,div,dl,dt,em,embed,fieldset,figcaption,figure,footer,form,h1,h2,h3,h4,h5,h6,header,hgroup,html,i,"
    "iframe,img,ins,kbd,label,legend,li,mark,menu,nav,object,ol,output,p,pre,q,ruby,s,samp,section,small,span,strike,"
    "strong,sub,summary,sup,table,tbody,td,tfoot,th,thead,time,tr,tt,u,ul,var,video{margin:0;padding:0;border:0;"
    "font-size:100%;font:inherit;vertical-align:baseline}article,aside,details,figcaption,figure,footer,header,hgroup,"
    "menu,nav,section{display:block}body{line-height:1}ol,ul{list-style:none}blockquote,q{quotes:none}blockquote:after,"
    "blockquote:before,q:after,q:before{content:'';content:none}table{border-collapse:collapse;border-spacing:0}";

// A minimal drawing; the page must carry it unchanged inside the body.
const char* const svgText = "<svg viewBox=\"0 0 10 10\"><path d=\"M1,1L9,9\"/></svg>";

TEST(SVGLoaderTest, ThePageOfTheDefaultStyleIsExactlyThis) {
    // The default style's raw CSS is the svg sizing rule alone, so it appears first, indented,
    // inside the style element.
    const QString expected =
        QString(
            "<!doctype html>\n<html>\n\n<head>\n    <meta charset=\"utf-8\"/>\n    <style>\n        "
            "svg {\n    width: 100vw;\n    height: 100vh;\n}"
            "\n        ") +
        resetSheet +
        "\n        * {\ncolor: transparent;\nanimation-play-state: var(--style) !important;\n}"
        "\n    </style>\n</head>\n\n<body>\n    " +
        svgText + "\n</body>\n\n</html>";

    const SVGLoader loader(svgText, AnimationOwner::css, SVGLoader::Style::defaultStyle().rawCSS);

    // Pins the length of the reset text, so an edit to the constant itself is told apart from a
    // change in the page.
    EXPECT_EQ(QString(resetSheet).size(), 773);
    EXPECT_EQ(loader.html().toUtf8(), expected.toUtf8());
    EXPECT_EQ(loader.svg(), svgText);
    EXPECT_EQ(loader.animationOwner(), AnimationOwner::css);
}

TEST(SVGLoaderTest, AnEmptyStyleStillGivesTheResetAndPlayStateRules) {
    // With empty CSS the style element starts with a blank indented line and goes straight on to
    // the reset sheet; an svg animation owner gives the same page form.
    const QString expected =
        QString(
            "<!doctype html>\n<html>\n\n<head>\n    <meta charset=\"utf-8\"/>\n    <style>\n        "
            "\n        ") +
        resetSheet +
        "\n        * {\ncolor: transparent;\nanimation-play-state: var(--style) !important;\n}"
        "\n    </style>\n</head>\n\n<body>\n    " +
        svgText + "\n</body>\n\n</html>";

    EXPECT_EQ(SVGLoader(svgText, AnimationOwner::svg, "").html().toUtf8(), expected.toUtf8());
}

class SVGLoaderResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // Saves the old value so that TearDown can restore it; the loader finds its resources
        // under this variable.
        previous = qgetenv("VELMORANTH_RESOURCES");
        qputenv("VELMORANTH_RESOURCES", root.path().toUtf8());
        // Drawings live in a strokes subfolder of the resource root.
        QDir(root.path()).mkpath("strokes");
    }
    void TearDown() override { qputenv("VELMORANTH_RESOURCES", previous); }

    void write(const QString& relativePath, const QByteArray& bytes) {
        QFile file(root.path() + "/" + relativePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir root;
    QByteArray previous;
};

TEST_F(SVGLoaderResourceTest, ReadsTheDrawingAsUtf8) {
    // Non-ASCII text in the comment shows whether the file is decoded as UTF-8.
    write("strokes/03042_anim.svg", "<svg><!-- あ --></svg>");

    const auto loader = SVGLoader::load("03042_anim", AnimationOwner::css, "p{}");

    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->svg(), QString::fromUtf8("<svg><!-- あ --></svg>"));
    EXPECT_EQ(loader->css(), "p{}");
    // html() must equal what the static page() builds from the same css and drawing text.
    EXPECT_EQ(loader->html(), SVGLoader::page("p{}", loader->svg()));
}

TEST_F(SVGLoaderResourceTest, AMissingOrBrokenDrawingGivesNoLoader) {
    // The bytes 0xff and 0xfe never occur in valid UTF-8, so this file exists but cannot be
    // decoded.
    write("strokes/030a2_anim.svg", QByteArray("<svg>\xff\xfe</svg>"));

    // A missing file and an undecodable one both give nullptr rather than a loader.
    EXPECT_EQ(SVGLoader::load("0ffff_anim", AnimationOwner::css, ""), nullptr);
    EXPECT_EQ(SVGLoader::load("030a2_anim", AnimationOwner::css, ""), nullptr);
}

TEST_F(SVGLoaderResourceTest, AStyleResourceComesBeforeTheDefaultStyle) {
    write("strokes.css", "path { stroke: red; }");

    // The resource's text comes first, then a line feed and the default svg sizing rule.
    EXPECT_EQ(SVGLoader::Style::fromResource("strokes").rawCSS,
              "path { stroke: red; }\nsvg {\n    width: 100vw;\n    height: 100vh;\n}");
}

TEST_F(SVGLoaderResourceTest, AMissingStyleResourceStopsTheProgram) {
    // fromResource aborts with this message instead of returning an empty style; EXPECT_DEATH runs
    // the call in a child process.
    EXPECT_DEATH(SVGLoader::Style::fromResource("missing"), "Cannot read file.");
}

}  // namespace
