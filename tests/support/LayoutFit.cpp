#include "LayoutFit.h"

#include "KeyboardReach.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLabel>
#include <QWidget>

namespace {

// Pixels a piece may stray or overlap by: antialiased edges and rounding.
constexpr int slack = 1;

bool isPiece(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return false;
    switch (face->role()) {
    case QAccessible::StaticText: {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->pixmap().isNull() && label->text().trimmed().isEmpty())
            return false;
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

QRect rectIn(const QWidget* widget, const QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

bool within(const QRect& inner, const QRect& outer) {
    return outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

}  // namespace

LayoutFit::LayoutFit(QWidget* root) : m_root(root) {
    for (QWidget* child : root->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        collect(child);
    for (QWidget* piece : std::as_const(m_pieces)) {
        checkPlace(piece);
        checkText(piece);
    }
    checkOverlaps();
}

void LayoutFit::collect(QWidget* widget) {
    if (!widget->isVisible() || widget->size().isEmpty())
        return;
    if (isPiece(widget)) {
        m_pieces << widget;
        return;
    }
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        collect(child);
}

void LayoutFit::checkPlace(QWidget* piece) {
    for (QWidget* ancestor = piece->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (!isScrolledViewport(ancestor) && !within(rectIn(piece, ancestor), ancestor->rect())) {
            m_faults << QStringLiteral("%1 lies outside %2").arg(KeyboardReach::describe(piece),
                                                                 ancestor == m_root ? QStringLiteral("the screen")
                                                                                    : KeyboardReach::describe(ancestor));
            return;
        }
        if (ancestor == m_root)
            return;
    }
}

void LayoutFit::checkText(QWidget* piece) {
    if (auto* label = qobject_cast<QLabel*>(piece); label && !label->text().isEmpty()) {
        if (label->wordWrap()) {
            if (label->height() + slack < label->heightForWidth(label->width()))
                m_faults << QStringLiteral("%1 cuts off its last lines").arg(KeyboardReach::describe(label));
        } else if (label->width() + slack < label->sizeHint().width() ||
                   label->height() + slack < label->fontMetrics().height()) {
            m_faults << QStringLiteral("%1 cuts off its text").arg(KeyboardReach::describe(label));
        }
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(piece); button && !button->text().isEmpty()) {
        if (button->fontMetrics().horizontalAdvance(button->text()) > button->width())
            m_faults << QStringLiteral("%1 cuts off its title").arg(KeyboardReach::describe(button));
    }
}

void LayoutFit::checkOverlaps() {
    for (qsizetype i = 0; i < m_pieces.size(); ++i) {
        const QRect a = rectIn(m_pieces[i], m_root).adjusted(slack, slack, -slack, -slack);
        for (qsizetype j = i + 1; j < m_pieces.size(); ++j) {
            if (a.intersects(rectIn(m_pieces[j], m_root).adjusted(slack, slack, -slack, -slack)))
                m_faults << QStringLiteral("%1 overlaps %2")
                                .arg(KeyboardReach::describe(m_pieces[i]), KeyboardReach::describe(m_pieces[j]));
        }
    }
}

::testing::AssertionResult layoutFits(QWidget* root) {
    const LayoutFit fit(root);
    if (fit.faults().isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fit.faults().join(QLatin1Char('\n')).toStdString();
}
