/*
 * Builds the gallery dialog once from the host's bundle and keeps it in step with the host. Each
 * bundle entry gets a row whose preview label sits in m_snapshots at the same index, and
 * refreshSnapshots relies on that match. refreshPlaced rebuilds the list of placed widgets on
 * every widgetsChanged. present renders the snapshots, sizes the window, reads the login setting
 * and shows the dialog. fitToScreen runs again after showing and after each change, once the event
 * loop has laid out the new rows.
 */
#include "WidgetGallery.h"

#include "Autostart.h"
#include "WidgetCard.h"
#include "WidgetHost.h"

#include <Strings.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

using vl::Strings;

// Room kept for a window manager's frame until the real one is known: a
// title bar and thin borders.
const QSize assumedFrame(16, 48);

// Any family other than systemSmall is named as medium.
QString familyText(WidgetFamily family) {
    return Strings::text(family == WidgetFamily::systemSmall ? QStringLiteral("text.widget_family_small")
                                                             : QStringLiteral("text.widget_family_medium"));
}

QString addText(WidgetFamily family) {
    return Strings::text(family == WidgetFamily::systemSmall ? QStringLiteral("title.widget_add_small")
                                                             : QStringLiteral("title.widget_add_medium"));
}

QLabel* wrappingLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* heading(const QString& text) {
    QLabel* label = wrappingLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The small card of the widget's snapshot; the empty card when it cannot make one.
QImage snapshot(const StaticConfiguration& widget, const PlacedWidget::Services& services, qreal scale) {
    try {
        TimelineEntryPointer entry;
        // The snapshot counts only if it is handed over before getSnapshot returns, because entry
        // is checked right after. A later hand-over, or none at all, leaves the empty card.
        widget.provider(services.clock, services.random)->getSnapshot([&](TimelineEntryPointer made) {
            entry = std::move(made);
        });
        if (entry)
            return WidgetCard::render(widget, *entry, WidgetFamily::systemSmall, scale);
    } catch (const std::exception& failure) {
        // A failing provider or view is logged with the widget's kind, and the gallery still opens
        // with the empty card.
        services.console.log(QStringLiteral("widget %1 cannot make its snapshot: %2").arg(widget.kind, failure.what()));
    }
    return WidgetCard::empty(WidgetFamily::systemSmall, scale);
}

}  // namespace

WidgetGallery::WidgetGallery(WidgetHost& host, const Autostart& autostart, QWidget* parent)
    : QDialog(parent), m_host(host), m_autostart(autostart) {
    setWindowTitle(Strings::text(QStringLiteral("title.widget_gallery")));
    auto* content = new QWidget;
    auto* list = new QVBoxLayout(content);
    // Room between the texts and the scroll bar.
    list->setContentsMargins(0, 0, 8, 0);
    list->setSpacing(16);
    // Rows are made in bundle order, so preview i belongs to bundle entry i.
    for (int i = 0; i < host.bundle().size(); ++i)
        list->addWidget(makeWidgetRow(i));

    list->addWidget(heading(Strings::text(QStringLiteral("title.widgets_on_desktop"))));
    m_placed = new QVBoxLayout;
    list->addLayout(m_placed);
    list->addWidget(wrappingLabel(Strings::text(QStringLiteral("hint.widget_move"))));
    list->addStretch();

    m_scroll = new QScrollArea;
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QVBoxLayout(this);
    page->setSpacing(16);
    page->addWidget(m_scroll, 1);

    auto* footer = m_footer = new QHBoxLayout;
    m_atLogin = new QCheckBox(Strings::text(QStringLiteral("text.widget_autostart")));
    connect(m_atLogin, &QCheckBox::toggled, this, [this](bool wanted) {
        // When install or remove fails, the box is set back to what is really installed. Signals
        // are blocked while it is set, so the correction does not call install or remove again.
        const bool done = wanted ? m_autostart.install(QCoreApplication::applicationFilePath()) : m_autostart.remove();
        if (!done) {
            const QSignalBlocker quiet(m_atLogin);
            m_atLogin->setChecked(m_autostart.isInstalled());
        }
    });
    footer->addWidget(m_atLogin);
    footer->addStretch();
    auto* quit = new QPushButton(Strings::text(QStringLiteral("title.widget_quit")));
    connect(quit, &QPushButton::clicked, this, &WidgetGallery::quitRequested);
    footer->addWidget(quit);
    auto* close = new QPushButton(Strings::text(QStringLiteral("title.close")));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(close);
    page->addLayout(footer);

    // Fitted once the new rows show, with the next events.
    connect(&host, &WidgetHost::widgetsChanged, this, [this] {
        refreshPlaced();
        QTimer::singleShot(0, this, &WidgetGallery::fitToScreen);
    });
    refreshPlaced();
}

QWidget* WidgetGallery::makeWidgetRow(int index) {
    const StaticConfiguration& widget = m_host.bundle().at(index);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto* preview = new QLabel;
    preview->setFixedSize(WidgetCard::size(WidgetFamily::systemSmall));
    preview->setAccessibleName(Strings::format(QStringLiteral("text.widget_preview"), {widget.description}));
    // Appended in the same order as the rows; refreshSnapshots indexes the bundle with this list's
    // positions.
    m_snapshots << preview;
    layout->addWidget(preview, 0, Qt::AlignTop);

    auto* about = new QVBoxLayout;
    about->addWidget(heading(widget.configurationDisplayName));
    about->addWidget(wrappingLabel(widget.description));
    QStringList families;
    for (WidgetFamily family : widget.supportedFamilies)
        families << familyText(family);
    about->addWidget(
        wrappingLabel(Strings::format(QStringLiteral("text.widget_families"),
                                      {families.join(Strings::text(QStringLiteral("text.widget_family_separator")))})));
    auto* buttons = new QHBoxLayout;
    for (WidgetFamily family : widget.supportedFamilies) {
        auto* add = new QPushButton(addText(family));
        add->setAccessibleName(
            Strings::format(QStringLiteral("text.widget_placed"), {widget.description, familyText(family)}));
        // The kind is captured by value, so the button does not depend on the reference into the
        // bundle.
        connect(add, &QPushButton::clicked, this, [this, kind = widget.kind, family] { m_host.add(kind, family); });
        buttons->addWidget(add);
        // Only the first add button of the first row that has one becomes the focus target.
        if (!m_firstAdd)
            m_firstAdd = add;
    }
    buttons->addStretch();
    about->addLayout(buttons);
    about->addStretch();
    layout->addLayout(about, 1);
    return row;
}

void WidgetGallery::refreshPlaced() {
    // The rows go later: the click that removed a widget may come from one.
    while (QLayoutItem* item = m_placed->takeAt(0)) {
        if (QWidget* row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        // The layout item is freed at once; only its widget waits for deleteLater.
        delete item;
    }
    // With nothing placed, a single hint takes the list's place until the next refresh.
    if (m_host.widgets().empty()) {
        m_placed->addWidget(wrappingLabel(Strings::text(QStringLiteral("text.widgets_none_on_desktop"))));
        return;
    }
    for (PlacedWidget* placed : m_host.widgets()) {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        const QString name = Strings::format(QStringLiteral("text.widget_placed"),
                                             {placed->widget().description, familyText(placed->family())});
        layout->addWidget(wrappingLabel(name), 1);
        auto* remove = new QPushButton(Strings::text(QStringLiteral("title.widget_remove")));
        remove->setAccessibleName(Strings::format(QStringLiteral("text.widget_remove_named"), {name}));
        // Focus goes back to placing widgets, never onto the next removal.
        connect(remove, &QPushButton::clicked, this, [this, placed] {
            // The captured pointer may already be gone from the host. The host's remove looks it
            // up first and does nothing when it is absent, so a second click is harmless.
            m_host.remove(placed);
            if (m_firstAdd)
                m_firstAdd->setFocus();
        });
        layout->addWidget(remove);
        m_placed->addWidget(row);
    }
}

void WidgetGallery::refreshSnapshots() {
    for (int i = 0; i < m_snapshots.size(); ++i)
        m_snapshots[i]->setPixmap(
            QPixmap::fromImage(snapshot(m_host.bundle().at(i), m_host.services(), devicePixelRatioF())));
}

// As large as the content asks, within the screen's available area less the
// window's frame, and moved back inside that area when it grew past it.
void WidgetGallery::fitToScreen() {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize knownFrame = frameGeometry().size() - geometry().size();
    // Before the window manager adds a frame, frameGeometry equals geometry. The difference is
    // then 0 by 0, which is empty, so the assumed 16 by 48 is used.
    const QSize frame = knownFrame.isEmpty() ? assumedFrame : knownFrame;
    const QMargins margins = layout()->contentsMargins();
    const QWidget* content = m_scroll->widget();
    const QSize footer = m_footer->sizeHint();
    const int contentWidth = content->sizeHint().width();
    // Wrapped texts are as tall as the width they get.
    const int contentHeight =
        content->hasHeightForWidth() ? content->heightForWidth(contentWidth) : content->sizeHint().height();
    // The width is the wider of the content plus a scroll bar and the footer, plus the page
    // margins. The height stacks the content, one spacing and the footer.
    const QSize wanted(std::max(contentWidth + m_scroll->verticalScrollBar()->sizeHint().width(), footer.width()) +
                           margins.left() + margins.right(),
                       contentHeight + layout()->spacing() + footer.height() + margins.top() + margins.bottom());
    // On an available area of 1366 by 768 with a 16 by 48 frame, the window is at most 1350 by
    // 720. The minimum size hint still wins over the screen when it is larger.
    resize(wanted.boundedTo(area.size() - frame).expandedTo(minimumSizeHint()));
    if (!isVisible())
        return;
    const QRect outer = frameGeometry();
    // The frame is moved back so its right and bottom edges stay inside the area. On a 1366 wide
    // area starting at 0, a 400 wide frame at x 1200 moves to 966. The max keeps the clamp valid
    // when the frame is wider than the area.
    move(std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
         std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
}

void WidgetGallery::present() {
    refreshSnapshots();
    fitToScreen();
    {
        const QSignalBlocker quiet(m_atLogin);
        // Blocked so that reading the current state does not install or remove anything.
        m_atLogin->setChecked(m_autostart.isInstalled());
    }
    show();
    raise();
    activateWindow();
    if (m_firstAdd)
        m_firstAdd->setFocus();
}

void WidgetGallery::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The frame is known once the window manager has put one round the window.
    QTimer::singleShot(0, this, &WidgetGallery::fitToScreen);
    if (m_firstAdd)
        m_firstAdd->setFocus();
}
