/*
 * Builds a mock practice screen (header, progress bar, kana question, four answers, a typing field
 * with buttons and a panel on the kana's origin) and recolours all of it for a theme. viewDidLoad
 * stacks the sections from the make functions, which store the widgets that applyTheme later
 * styles. applyTheme loads the view if needed, sets every colour from the style's palette and
 * rewrites the origin text through fillOrigin, so it can run again for each theme.
 */
#include "PracticePreview.h"

#include "BarButton.h"
#include "Fonts.h"
#include "ImageView.h"
#include "RichTextView.h"
#include "SystemFont.h"
#include "VLButton.h"
#include "VLProgressView.h"
#include "VLTextField.h"
#include "setImageHeight.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Sets both WindowText and Text, so labels and text-editing widgets alike take the colour.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// Scales the existing opacity rather than replacing it: a colour at 0.5 with alpha 0.16 becomes
// 0.08.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

// A style-sheet colour with opacity from 0 to 1, e.g. rgba(255,255,255,0.16).
QString css(const QColor& color) {
    return QString("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alphaF());
}

// The pixel size replaces the size the font is made with.
QFont kanaFont(int pixels) {
    QFont font = vl::Fonts::font("HiraginoSans-W6", pixels);
    font.setPixelSize(pixels);
    return font;
}

// Paints a rounded translucent panel behind its children.
class Panel : public QWidget {
public:
    using QWidget::QWidget;
    // Its look is set from outside: makeOrigin sets the corner radius, applyTheme the background
    // colour.
    vl::Layer layer;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        layer.paint(painter, rect());
    }
};

}  // namespace

PracticePreview::PracticePreview(QWidget* parent) : VLBackgroundViewController(parent) {}

void PracticePreview::viewDidLoad() {
    VLBackgroundViewController::viewDidLoad();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 22, 28, 26);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    column->addSpacing(14);
    m_progress = new VLProgressView(this);
    m_progress->setFixedHeight(8);
    column->addWidget(m_progress);
    column->addSpacing(18);
    // The question is centred horizontally rather than stretched to the column's width.
    column->addWidget(makeQuestion(), 0, Qt::AlignHCenter);
    column->addSpacing(18);
    column->addWidget(makeAnswers());
    column->addSpacing(20);
    column->addWidget(makeTyping());
    column->addStretch(1);
    // The stretch above pushes the origin panel to the bottom.
    column->addWidget(makeOrigin());
}

QWidget* PracticePreview::makeHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_close = new vl::BarButton(vl::Image::named("e-remove"), header);
    m_close->setFixedSize(36, 36);
    row->addWidget(m_close, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout();
    titles->setSpacing(2);
    m_title = new QLabel("Memory mode", header);
    m_title->setFont(vl::systemFont(17, QFont::DemiBold));
    m_subtitle = new QLabel("Row あ: learn the first five kana", header);
    m_subtitle->setFont(vl::systemFont(12, QFont::Medium));
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    row->addLayout(titles, 1);
    m_speaker = new vl::ImageView(header);
    m_speaker->setImage(vl::Image::named("white-speaker"));
    // scaleAspectFit keeps the icon's proportions inside the 28 by 28 box.
    m_speaker->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    m_speaker->setFixedSize(28, 28);
    row->addWidget(m_speaker, 0, Qt::AlignVCenter);
    return header;
}

QWidget* PracticePreview::makeQuestion() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_kana = new QLabel(QString::fromUtf8("あ"), box);
    m_kana->setFont(kanaFont(104));
    m_kana->setAlignment(Qt::AlignCenter);
    m_prompt = new QLabel("Which reading does this kana have?", box);
    m_prompt->setFont(vl::systemFont(15, QFont::Medium));
    m_prompt->setAlignment(Qt::AlignCenter);
    column->addWidget(m_kana);
    column->addWidget(m_prompt);
    return box;
}

QWidget* PracticePreview::makeAnswers() {
    auto* grid = new QWidget(this);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    const QList<QPair<QString, QString>> options{
        {QString::fromUtf8("あ"), "a"}, {QString::fromUtf8("お"), "o"},
        {QString::fromUtf8("め"), "me"}, {QString::fromUtf8("ぬ"), "nu"}};
    for (int i = 0; i < options.size(); ++i) {
        auto* cell = new AnswerCell(options[i].first, options[i].second, grid);
        m_answers << cell;
        // Two answers per row: i = 3 goes to row 1, column 1.
        layout->addWidget(cell, i / 2, i % 2);
    }
    return grid;
}

QWidget* PracticePreview::makeTyping() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_field = new VLTextField(box);
    m_field->configure();
    m_field->setText("ka");
    m_field->setFixedHeight(56);
    column->addWidget(m_field);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(14);
    m_skip = new VLButton("Skip", box);
    m_continue = new VLButton("Continue", box);
    m_skip->setFixedHeight(54);
    m_continue->setFixedHeight(54);
    // Stretch 2 against 3 gives Skip two fifths of the row and Continue three fifths.
    buttons->addWidget(m_skip, 2);
    buttons->addWidget(m_continue, 3);
    column->addLayout(buttons);
    return box;
}

QWidget* PracticePreview::makeOrigin() {
    auto* panel = new Panel(this);
    panel->layer.cornerRadius = 16;
    // m_panel keeps the Panel so applyTheme can cast back to it and set its background.
    m_panel = panel;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 14, 18, 14);
    m_origin = new RichTextView(panel);
    column->addWidget(m_origin);
    return panel;
}

void PracticePreview::fillOrigin(const VLStylePalette& palette) {
    QTextDocument& document = m_origin->document();
    // The document is cleared first so each theme rewrites the text instead of appending to it.
    document.clear();
    QTextCursor cursor(&document);
    QTextCharFormat text;
    text.setFont(vl::systemFont(16));
    text.setForeground(palette.textColor);
    QTextCharFormat kana = text;
    kana.setFont(kanaFont(20));
    cursor.insertText(QString::fromUtf8("あ"), kana);
    cursor.insertText("  grew out of the cursive form  ", text);
    // The cursive image is tinted with the theme's text colour, then given a height of 26 to sit
    // in the line of text.
    vl::TextAttachment cursive{vl::Image::named("hiragana-kanji-cao/a-kanji-cao").tinted(palette.textColor), QRectF()};
    setImageHeight(cursive, 26);
    cursive.insert(cursor);
    cursor.insertText("  of the kanji ", text);
    cursor.insertText(QString::fromUtf8("安"), kana);
    cursor.insertText(", which means calm.", text);
    // updateGeometry lets the layout pick up the view's new content size.
    m_origin->updateGeometry();
}

void PracticePreview::applyTheme(VLStyle style) {
    // The widgets styled below are made in viewDidLoad, so the view is loaded first.
    loadViewIfNeeded();
    setStyle(style);
    const VLStylePalette palette = style.palette();
    bgImageView()->setImage(palette.backgroundImage);
    m_close->setTintColor(palette.subtleColor);
    setTextColor(m_title, palette.textColor);
    setTextColor(m_subtitle, withAlpha(palette.textColor, 0.65));
    m_speaker->setTintColor(palette.iconTintColor);
    m_progress->setStrokeColor(palette.accentColor);
    m_progress->setProgress(0.6);
    m_progress->updateProgress();
    setTextColor(m_kana, palette.textColor);
    setTextColor(m_prompt, palette.subtleColor);
    // One state per answer in makeAnswers order: a right, o idle, me selected, nu idle; the array
    // holds four states to match the four options.
    const AnswerCell::State states[] = {AnswerCell::State::right, AnswerCell::State::idle,
                                        AnswerCell::State::selected, AnswerCell::State::idle};
    for (int i = 0; i < m_answers.size(); ++i)
        m_answers[i]->applyTheme(style, states[i]);
    m_field->setStyleSheet(QString("QLineEdit { background: %1; border: 1.5px solid %2; border-radius: 14px;"
                                   " color: %3; selection-background-color: %4; }")
                               .arg(css(withAlpha(palette.panelColor, 0.16)), css(palette.borderColor),
                                    css(palette.subtleColor), css(withAlpha(palette.accentColor, 0.5))));
    m_continue->applyStyle(true, palette.accentColor);
    m_continue->setTitleColor(palette.accentTextColor);
    m_skip->applyStyle(false, palette.textColor);
    m_skip->setTitleColor(palette.textColor);
    // The cast holds because makeOrigin stores a Panel in m_panel.
    static_cast<Panel*>(m_panel)->layer.backgroundColor = withAlpha(palette.panelColor, 0.16);
    fillOrigin(palette);
    update();
}
