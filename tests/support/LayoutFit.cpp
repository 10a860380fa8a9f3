/*
 * Walks a widget tree from a root, gathers the visible pieces that screen readers expose as text
 * or controls, and records a message for each layout fault it finds. The constructor does all the
 * work, in a fixed order: it flushes posted layout requests, collects the pieces, runs the
 * placement and text checks on each piece, and then checks every pair of pieces for overlap.
 * Faults build up in one list of messages. layoutFits wraps this as a GoogleTest assertion that
 * joins the faults one per line. A scroll area's viewport counts as a window onto its content, so
 * only the scroll area itself must fit.
 */
#include "LayoutFit.h"

#include "KeyboardReach.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QStyle>
#include <QWidget>

namespace {

// Pixels a piece may stray or overlap by: antialiased edges and rounding.
constexpr int slack = 1;

// Chooses by accessible role, not by class. A label counts unless it is blank with no pixmap. The
// listed control roles always count. Any other role, or a widget with no accessible interface,
// does not count.
bool isPiece(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return false;
    switch (face->role()) {
    case QAccessible::StaticText: {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->pixmap().isNull() && label->text().trimmed().isEmpty())
            return false;
        // A static text that is not a label needs a nonblank accessible name; any label that got
        // past the blank test counts either way.
        return !face->text(QAccessible::Name).trimmed().isEmpty() || label;
    }
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::PageTabList:
    case QAccessible::ProgressBar:
    case QAccessible::Canvas:
    case QAccessible::Slider:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox: return true;
    default: return false;
    }
}

// The viewport of a scroll area, whose content may reach past it.
bool isScrolledViewport(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent) : nullptr;
    return area && area->viewport() == widget;
}

// Takes the widget's origin in ancestor coordinates with the widget's own size; the ancestor must
// be on the widget's parent chain.
QRect rectIn(const QWidget* widget, const QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// The part of a piece that shows something: a label's text where its
// alignment puts it, the whole of anything else.
QRect drawnRect(const QWidget* piece) {
    const auto* label = qobject_cast<const QLabel*>(piece);
    if (!label || !label->pixmap().isNull())
        return piece->rect();
    // An unwrapped label needs its size hint; a wrapped label takes its full width and the height
    // that width calls for.
    QSize text = label->sizeHint();
    if (label->wordWrap())
        text = QSize(label->width(), label->heightForWidth(label->width()));
    // boundedTo keeps the text rect inside the label. For example, a 200-wide hint in a 120-wide
    // label gives a 120-wide rect, placed by the label's alignment.
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text.boundedTo(label->size()),
                               label->rect());
}

// Grows outer by slack on every side. Inside a 0,0 100x100 outer, an inner 100x100 at -1,-1 still
// fits, but one at -2,-2 does not.
bool within(const QRect& inner, const QRect& outer) {
    return outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

}  // namespace

LayoutFit::LayoutFit(QWidget* root) : m_root(root) {
    // Layouts asked for and not yet run would show a screen half placed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Starts from the root's direct children, so the root itself is never taken as a piece.
    for (QWidget* child : root->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        collect(child);
    for (QWidget* piece : std::as_const(m_pieces)) {
        checkPlace(piece);
        checkText(piece);
    }
    // Overlaps are checked last, once every piece is known.
    checkOverlaps();
}

void LayoutFit::collect(QWidget* widget) {
    // A hidden or zero-size widget is skipped together with everything under it.
    if (!widget->isVisible() || widget->size().isEmpty())
        return;
    // A piece ends the descent, so widgets inside a piece are never checked on their own.
    if (isPiece(widget)) {
        m_pieces << widget;
        return;
    }
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        collect(child);
}

void LayoutFit::checkPlace(QWidget* piece) {
    // Up the chain of containers; past a scroll area's viewport the piece can
    // be scrolled into view, and the scroll area itself must then fit.
    QWidget* subject = piece;
    for (QWidget* ancestor = piece->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // At a viewport, the subject becomes the scroll area, and the loop goes on from that
        // area's parent. The piece's place inside the scrolled content is never tested.
        if (isScrolledViewport(ancestor)) {
            subject = ancestor->parentWidget();
            ancestor = subject;
        } else if (!within(rectIn(subject, ancestor), ancestor->rect())) {
            // Stops at the first container the subject leaves, so one piece gives at most one
            // placement fault.
            m_faults << QStringLiteral("%1 lies outside %2").arg(KeyboardReach::describe(subject),
                                                                 ancestor == m_root ? QStringLiteral("the screen")
                                                                                    : KeyboardReach::describe(ancestor));
            return;
        }
        // The walk ends at the root, even when the root has parents of its own.
        if (ancestor == m_root)
            return;
    }
}

void LayoutFit::checkText(QWidget* piece) {
    // A label with text returns from this block whatever the outcome, so it is never checked again
    // as a button.
    if (auto* label = qobject_cast<QLabel*>(piece); label && !label->text().isEmpty()) {
        if (label->wordWrap()) {
            // A 40-high wrapped label whose text needs 58 at its width is a fault; one whose text
            // needs 41 is within slack.
            if (label->height() + slack < label->heightForWidth(label->width()))
                m_faults << QStringLiteral("%1 cuts off its last lines").arg(KeyboardReach::describe(label));
        } else if (label->width() + slack < label->sizeHint().width() ||
                   label->height() + slack < label->fontMetrics().height()) {
            m_faults << QStringLiteral("%1 cuts off its text (%2x%3 for %4x%5)")
                            .arg(KeyboardReach::describe(label))
                            .arg(label->width())
                            .arg(label->height())
                            .arg(label->sizeHint().width())
                            .arg(label->fontMetrics().height());
        }
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(piece); button && !button->text().isEmpty()) {
        // Compares the title's advance in the button's font with the button's full width, with no
        // slack. A 90-pixel title in an 88-wide button is a fault.
        if (button->fontMetrics().horizontalAdvance(button->text()) > button->width())
            m_faults << QStringLiteral("%1 cuts off its title").arg(KeyboardReach::describe(button));
    }
}

// Where a piece shows in the root: what its containers (a scrolled list)
// leave of it.
QRect LayoutFit::shownRect(const QWidget* piece) const {
    // visibleRegion is the part of the piece that other widgets leave uncovered, in the piece's
    // own coordinates. Intersecting it with the drawn part keeps what actually shows.
    const QRect shown = piece->visibleRegion().boundingRect().intersected(drawnRect(piece));
    // Maps only the top-left into root coordinates. An empty result becomes a null rect, which
    // checkOverlaps skips.
    return shown.isEmpty() ? QRect() : QRect(piece->mapTo(m_root, shown.topLeft()), shown.size());
}

void LayoutFit::checkOverlaps() {
    QList<QRect> shown;
    for (QWidget* piece : std::as_const(m_pieces)) {
        // Shrinks each rect by slack on every side, so pieces that only touch at an edge do not
        // overlap. A rect 2 pixels wide or less turns invalid and is stored empty.
        const QRect rect = shownRect(piece).adjusted(slack, slack, -slack, -slack);
        shown << (rect.isValid() ? rect : QRect());
    }
    // Checks each unordered pair once, and each overlapping pair adds its own fault.
    for (qsizetype i = 0; i < m_pieces.size(); ++i) {
        if (shown[i].isEmpty())
            continue;
        for (qsizetype j = i + 1; j < m_pieces.size(); ++j) {
            if (!shown[j].isEmpty() && shown[i].intersects(shown[j]))
                m_faults << QStringLiteral("%1 overlaps %2")
                                .arg(KeyboardReach::describe(m_pieces[i]), KeyboardReach::describe(m_pieces[j]));
        }
    }
}

::testing::AssertionResult layoutFits(QWidget* root) {
    const LayoutFit fit(root);
    if (fit.faults().isEmpty())
        return ::testing::AssertionSuccess();
    // Lists the faults one per line, in the order the checks found them.
    return ::testing::AssertionFailure() << fit.faults().join(QLatin1Char('\n')).toStdString();
}
