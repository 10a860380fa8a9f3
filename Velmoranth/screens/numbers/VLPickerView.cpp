/*
 * Builds an overlay that covers its parent, with a centred box holding a month wheel, a day wheel
 * and a Done button, and fades and scales it in and out through the presentation property. The
 * month wheel lists every month row of the shared calendar data. The day wheel is refilled
 * whenever the month row changes, so the days are reloaded before a day row is picked. Wheel turns
 * and Done go through notifyCallback, which records the date and passes it on. show() and
 * hideHintView() share m_alpha and the two animators, so a show during a hide leaves the overlay
 * up.
 */
#include "VLPickerView.h"

#include "Appearance.h"
#include "DayWheel.h"

#include <DropShadow.h>
#include <KanaBrain.h>
#include <LayerView.h>
#include <PickerWheel.h>
#include <ScaleEffect.h>
#include <ScreenParts.h>
#include <Strings.h>
#include <SystemColors.h>
#include <SystemFont.h>
#include <VLButton.h>
#include <VLStyle.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Used both for the box's corners and for the shadow painted under it, so the two outlines match.
constexpr int kBoxCornerRadius = 32;
constexpr qreal kRowHeight = 50;
// The one screen height that gets a box in proportion to the overlay.
constexpr int kCompactScreenHeight = 568;
const vl::DropShadow kBoxShadow{.radius = 16, .offset = {2, 2}, .color = QColor(0, 0, 0, 41), .opacity = 1};

vl::PickerWheel* makeWheel(QWidget* parent, const QString& name) {
    auto* wheel = new vl::PickerWheel(parent);
    wheel->setRowHeight(kRowHeight);
    // The rows name the months and days in kanji (in English where the
    // interface is English).
    wheel->setRowFont(vl::japaneseFont(25, QFont::Medium));
    wheel->setSelectedRowColor(VLStyle::accentGreen());
    wheel->setAccessibleName(name);
    return wheel;
}

// Takes the texts of the first `count` rows, and never more than the list holds: asking for 31
// from a list of 28 rows gives 28 texts.
QStringList localizedKanji(const QList<CalenderData>& rows, qsizetype count) {
    QStringList texts;
    for (qsizetype i = 0; i < qMin(count, rows.size()); ++i)
        texts.append(rows[i].localizedKanji());
    return texts;
}

}  // namespace

VLPickerView::VLPickerView(QWidget* parent, const vl::Clock& clock)
    : QWidget(parent),
      m_clock(clock),
      m_daysInDatabase(CalenderData::ofType(KanaBrain::shared().calenderData(), CalenderData::dayOfMonth)),
      m_monthsInDatabase(CalenderData::ofType(KanaBrain::shared().calenderData(), CalenderData::month)),
      m_containerView(new vl::LayerView(this)),
      m_titleLabel(new QLabel(vl::Strings::text("title.date_picker"), m_containerView)),
      m_monthWheel(makeWheel(m_containerView, vl::Strings::text("title.month"))),
      m_dayWheel(makeWheel(m_containerView, vl::Strings::text("title.day"))),
      m_confirmButton(new VLButton(vl::Strings::text("title.done"), m_containerView)),
      m_effect(new vl::ScaleEffect(this)) {
    // Set before the first setPresentation so that the starting 0 reaches the effect: the overlay
    // begins invisible and at 0.9 scale.
    setGraphicsEffect(m_effect);
    setPresentation(0);
    m_containerView->layer().cornerRadius = kBoxCornerRadius;
    m_containerView->layer().borderWidth = 1;

    m_titleLabel->setFont(vl::systemFont(20, QFont::Medium));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFixedHeight(23);

    m_confirmButton->setFixedSize(89, 39);
    m_confirmButton->applyStyle(true, VLStyle::accentGreen());
    m_confirmButton->setFont(vl::systemFont(20, QFont::Medium));
    m_confirmButton->layer().cornerRadius = 19.5;
    m_confirmButton->setDefault(true);
    connect(m_confirmButton, &QPushButton::clicked, this, &VLPickerView::confirmButtonClicked);

    // Row i stands for month i + 1 in both setCurrentDate and wheelDate, so the month rows are
    // taken to run in calendar order from January.
    m_monthWheel->setRows(localizedKanji(m_monthsInDatabase, m_monthsInDatabase.size()));
    // Fills the day wheel for the month row the wheel starts on.
    reloadDays();
    connect(m_monthWheel, &vl::PickerWheel::rowSelected, this, &VLPickerView::monthSelected);
    connect(m_dayWheel, &vl::PickerWheel::rowSelected, this, &VLPickerView::daySelected);

    auto* wheels = new QHBoxLayout;
    wheels->setSpacing(8);
    wheels->addWidget(m_monthWheel);
    wheels->addWidget(m_dayWheel);
    auto* box = new QVBoxLayout(m_containerView);
    box->setContentsMargins(15, 25, 15, 25);
    box->setSpacing(15);
    box->addWidget(m_titleLabel);
    box->addLayout(wheels, 1);
    box->addSpacing(10);
    box->addWidget(m_confirmButton, 0, Qt::AlignHCenter);

    // The overlay stays hidden until show(); followParent sizes it to its parent and starts
    // watching the parent's resizes.
    applyAppearance();
    QWidget::hide();
    followParent();
}

VLPickerView::~VLPickerView() = default;

void VLPickerView::setPresentation(qreal presentation) {
    m_presentation = presentation;
    m_effect->setOpacity(presentation);
    // Presentation 0.5 gives opacity 0.5 and scale 0.95; a spring to 1.2 gives scale 1.02.
    m_effect->setScale(0.9 + 0.1 * presentation);
}

void VLPickerView::setCurrentDate(std::optional<QuickLookTime> date) {
    m_currentDate = date;
    // An empty date clears the stored date but leaves the wheels where they are.
    if (!date)
        return;
    // The wheels count from 0, so month 3 is row 2. The days are reloaded only when the month row
    // actually moves, and before the day is set, so the day row exists in the new list.
    if (date->month - 1 != m_monthWheel->selectedRow()) {
        m_monthWheel->setSelectedRow(date->month - 1);
        reloadDays();
    }
    if (date->day - 1 != m_dayWheel->selectedRow())
        m_dayWheel->setSelectedRow(date->day - 1);
}

QuickLookTime VLPickerView::wheelDate() const {
    return QuickLookTime{m_monthWheel->selectedRow() + 1, m_dayWheel->selectedRow() + 1};
}

void VLPickerView::reloadDays() {
    // The day count comes from the picked month, dated in the clock's year. localizedKanji then
    // caps it at the number of day rows the database holds.
    const int days = daysInCurrentMonth(dateInCurrentYear(m_monthWheel->selectedRow() + 1, m_clock));
    m_dayWheel->setRows(localizedKanji(m_daysInDatabase, days));
}

void VLPickerView::monthSelected(int) {
    reloadDays();
    notifyCallback();
}

void VLPickerView::daySelected(int) {
    notifyCallback();
}

void VLPickerView::notifyCallback() {
    // Without a callback nothing is recorded, and m_currentDate keeps the last date set or picked
    // rather than the wheels' position.
    if (!timeDidPickedCallback)
        return;
    m_currentDate = wheelDate();
    timeDidPickedCallback(*m_currentDate);
}

// Reports the date first and then starts hiding; Return and Enter take this same path.
void VLPickerView::confirmButtonClicked() {
    notifyCallback();
    hideHintView();
}

void VLPickerView::show() {
    followParent();
    // A show while hiding takes clicks again at once, whatever the hide left.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // The hide's finished handler hides only when presentation is near 0. Once this show raises
    // presentation again, a late finish leaves the overlay up.
    if (m_animatorHide)
        m_animatorHide->stopAnimation();
    QWidget::show();
    raise();
    // Marks the overlay as up, which is what allows hideHintView to run.
    m_alpha = 1;
    m_animatorShow = std::make_unique<vl::PropertyAnimator>(this, "presentation", 1.0, 0.5, 0.5);
    m_animatorShow->startAnimation();
    // Keyboard focus starts on the month wheel, and focusNextPrevChild keeps Tab inside the box.
    m_monthWheel->setFocus(Qt::PopupFocusReason);
}

void VLPickerView::hideHintView() {
    // Runs once per showing. A second hide, or a hide before any show, finds m_alpha already 0 and
    // does nothing.
    if (m_alpha != 1)
        return;
    m_alpha = 0;
    // While the box fades, clicks pass through to the screen below.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (m_animatorShow)
        m_animatorShow->stopAnimation();
    emit hiding();
    m_animatorHide = std::make_unique<vl::PropertyAnimator>(this, "presentation", 0.0, 0.4, 1.0);
    connect(m_animatorHide.get(), &vl::PropertyAnimator::finished, this, [this] {
        // A show during the fade has raised presentation again; the overlay then stays up, and
        // show() has already made it take clicks.
        if (m_presentation > 0.001)
            return;
        setPresentation(0);
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        QWidget::hide();
    });
    m_animatorHide->startAnimation();
}

// The box is 300 by 440 and sits 30 above centre. It is shrunk to leave 10 on every side and kept
// at least 10 from the top. For a 320 by 400 overlay the height is bounded to 380 and the centre
// sits at y 170. The top would then be -20, so it moves to 10, and the box spans 10 to 390.
QRect VLPickerView::boxFrame(int screenHeight, const QSize& overlay) {
    QSizeF size(300, 440);
    qreal lift = 30;
    // Only a screen exactly 568 high takes this branch. On a 375 by 568 overlay the box becomes
    // about 281 by 341, lifted 10.
    if (screenHeight == kCompactScreenHeight) {
        size = QSizeF(overlay.width() * 0.75, overlay.height() * 0.6);
        lift = 10;
    }
    // Never taller or wider than the overlay leaves room for.
    size = size.boundedTo(QSizeF(overlay.width() - 20, overlay.height() - 20));
    QRectF frame(QPointF(0, 0), size);
    frame.moveCenter(QPointF(overlay.width() / 2.0, overlay.height() / 2.0 - lift));
    frame.moveTop(qMax(10.0, frame.top()));
    return frame.toRect();
}

bool VLPickerView::event(QEvent* event) {
    // The filter comes off the old parent before the parent is lost, and ParentChange puts it on
    // the new one through followParent. Only the current parent's resizes move the overlay.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    if (event->type() == QEvent::ParentChange)
        followParent();
    if (vl::Appearance::changedBy(event))
        applyAppearance();
    return QWidget::event(event);
}

bool VLPickerView::eventFilter(QObject* watched, QEvent* event) {
    // Keeps the overlay covering its parent through every parent resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void VLPickerView::followParent() {
    if (!parentWidget())
        return;
    // Removing the filter first leaves a single filter on the parent, however often show() and
    // parent changes call this.
    parentWidget()->removeEventFilter(this);
    parentWidget()->installEventFilter(this);
    setGeometry(parentWidget()->rect());
}

void VLPickerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QScreen* display = screen();
    // With no screen the height is 0, which never matches the compact height, so the regular box
    // is used.
    m_containerView->setGeometry(boxFrame(display ? display->geometry().height() : 0, size()));
}

void VLPickerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The shadow is drawn on the overlay at the box's place and with the box's corner radius,
    // beneath the box itself.
    kBoxShadow.paint(painter, m_containerView->geometry(), kBoxCornerRadius);
}

void VLPickerView::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

// Hides only when both the left press and the left release reach the overlay. A press that began
// elsewhere arms nothing, so dragging onto the overlay does not close it.
void VLPickerView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_pressed && event->button() == Qt::LeftButton)
        hideHintView();
    m_pressed = false;
}

void VLPickerView::keyPressEvent(QKeyEvent* event) {
    // Escape hides without reporting; Return and Enter report first, as Done does.
    switch (event->key()) {
    case Qt::Key_Escape:
        return hideHintView();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return confirmButtonClicked();
    default:
        QWidget::keyPressEvent(event);
    }
}

// Tab goes round the wheels and the button while the picker is up.
bool VLPickerView::focusNextPrevChild(bool next) {
    // Focus outside the chain counts as the month wheel: Tab then goes to the day wheel, and
    // Shift-Tab goes to the button. From the button (index 2), Tab wraps to (2 + 1) % 3 = 0, the
    // month wheel.
    const QList<QWidget*> chain{m_monthWheel, m_dayWheel, m_confirmButton};
    const qsizetype at = chain.indexOf(focusWidget());
    const qsizetype count = chain.size();
    chain[((at < 0 ? 0 : at) + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason
                                                                             : Qt::BacktabFocusReason);
    // Returning true keeps focus from leaving the picker.
    return true;
}

// The box is a raised surface with a hairline edge, so it stands apart from
// the screen under it in the dark appearance too, where the shadow is lost.
void VLPickerView::applyAppearance() {
    m_containerView->layer().backgroundColor = vl::SystemColors::secondarySystemGroupedBackground();
    m_containerView->layer().borderColor = vl::SystemColors::separator();
    m_containerView->update();
    setLabelTextColor(m_titleLabel, vl::SystemColors::label());
}
