// Renders the pieces the Today screen is assembled from (headers, the
// learning and review cards, the training cards, the about rows, the date
// badge) on one sheet per interface language and appearance:
//   today_pieces_screenshots <output folder>
// Run it through tools/screenshots/today_pieces.sh (a virtual X server).

#include "AppIntroCell.h"
#include "FeedbackCell.h"
#include "ScreenshotSupport.h"
#include "TodayBigCardCell.h"
#include "TrainningCollectionViewCell.h"
#include "VLSmallCalenderHintView.h"
#include "VLTodayHeaderView.h"
#include "VLTodaySmallHeaderView.h"

#include <Appearance.h>
#include <DetailsLink.h>
#include <Image.h>
#include <KanaBrain.h>
#include <LayerView.h>
#include <Strings.h>
#include <SystemColors.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// sheetWidth fixes the width of each sheet. sideInset is the left and right margin used by inset
// and badgeRow.
constexpr int sheetWidth = 720;
constexpr int sideInset = 20;

// Looks the key up in whichever string table main has set for the current round.
QString text(const char* key) {
    return vl::Strings::text(key);
}

// Pairs hiragana with the first entry of the origin data. This gives the learning card a lesson to
// point at.
KanaPresent firstLesson() {
    return KanaPresent{LangKind::hiragana, KanaBrain::shared().natureDataByType().origin.first()};
}

// Puts the piece in a holder with side margins and a fixed height. The layout reparents the piece
// to the holder, and the holder is unparented until the column adopts it.
QWidget* inset(QWidget* piece, int height) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(sideInset, 0, sideInset, 0);
    row->addWidget(piece);
    holder->setFixedHeight(height);
    return holder;
}

// prepareForReuse runs before configure, so the cell starts from its reset state as a recycled
// cell would.
QWidget* card(const CardData& data) {
    auto* cell = new TodayBigCardCell;
    cell->prepareForReuse();
    cell->configure(data);
    return inset(cell, TodayBigCardCell::preferredHeight);
}

// The details text is "title.all" for every header; the flag only shows or hides its container. Of
// the three headers on the sheet, only origin shows it.
QWidget* smallHeader(const char* titleKey, bool details) {
    auto* header = new VLTodaySmallHeaderView;
    header->setTitle(text(titleKey));
    header->setDetails(text("title.all"));
    header->detailsContainer()->setVisible(details);
    header->setFixedHeight(VLTodaySmallHeaderView::preferredHeight);
    return header;
}

QWidget* trainingCards() {
    auto* strip = new TrainningCollectionViewCell;
    strip->setFixedHeight(TrainningCollectionViewCell::preferredHeight);
    return strip;
}

QWidget* aboutRow(const char* titleKey, const char* descriptionKey, const char* image) {
    auto* cell = new AppIntroCell;
    cell->setContent(text(titleKey), text(descriptionKey), vl::Image::named(image));
    return inset(cell, AppIntroCell::preferredHeight);
}

// The stretch before the badge pushes it to the right edge, with an 8-pixel top margin.
QWidget* badgeRow() {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(sideInset, 8, sideInset, 0);
    row->addStretch();
    row->addWidget(new VLSmallCalenderHintView);
    return holder;
}

// Widgets appear top to bottom in the order they are added. Only the page is owned by the returned
// pointer; every piece is owned through the page's layout.
std::unique_ptr<QWidget> sheet() {
    auto page = std::make_unique<vl::LayerView>();
    page->layer().backgroundColor = vl::SystemColors::systemBackground();
    auto* column = new QVBoxLayout(page.get());
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(12);
    column->addWidget(badgeRow());
    column->addWidget(new VLTodayHeaderView);
    // The three cards cover a learning card with a lesson, group "1" and a kana, a completed state
    // with no lesson, and a review with count "3" and no symbol.
    column->addWidget(card({CardType::learning, firstLesson(), text("title.begin_learning"),
                            vl::Strings::format("title.group_index", {"1"}), "あ"}));
    column->addWidget(card({CardType::learning, std::nullopt, text("hint.completed"), text("hint.keep_review"),
                            QString::fromUcs4(U"\U0001F389")}));
    column->addWidget(card({CardType::review, std::nullopt, text("title.review"),
                            vl::Strings::format("title.review_count", {"3"}), std::nullopt}));
    column->addWidget(smallHeader("title.training", false));
    column->addWidget(trainingCards());
    column->addWidget(smallHeader("title.origin", true));
    column->addWidget(smallHeader("title.about", false));
    column->addWidget(aboutRow("title.tovask", "title.tovask_desc", "tovask_icon"));
    column->addWidget(aboutRow("title.settings", "title.settings_desc", "settings-gear"));
    column->addWidget(aboutRow("title.feedback", "title.feedback_desc", "love-card"));
    auto* feedback = new FeedbackCell;
    column->addWidget(inset(feedback, FeedbackCell::preferredHeight));
    // The width is fixed first, so adjustSize takes the height from the column's contents at that
    // width.
    page->setFixedWidth(sheetWidth);
    page->adjustSize();
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::optional<QDir> folder = shotFolder(argc, argv, "today_pieces_screenshots");
    if (!folder)
        return 2;
    // Three tables times two appearances give six sheets, for example today-pieces-tc-dark.png.
    for (const char* language : {"base", "en", "tc"}) {
        for (bool dark : {false, true}) {
            // Both are set before sheet() builds the page, so the texts fetched during
            // construction come from this round's table.
            vl::Strings::setTableForTesting(language);
            vl::Appearance::setDarkForTesting(dark);
            // A fresh sheet is built each round. The previous one is destroyed when its unique_ptr
            // leaves the loop body.
            std::unique_ptr<QWidget> page = sheet();
            page->show();
            settle();
            savePicture(page->grab().toImage(),
                        folder->filePath(QString("today-pieces-%1-%2.png").arg(language, dark ? "dark" : "light")));
        }
    }
    return 0;
}
