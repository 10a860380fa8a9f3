/*
 * Makes a QLineEdit act as a drawn label: it is read-only, frameless and centred, has a
 * transparent base, and takes no focus or context menu. Mouse events pass through it to whatever
 * lies beneath. Both insets are stored as reals and rounded to whole pixels in the same way for
 * the text margins and for the text rect, so the two agree.
 */
#include "StaticTextField.h"

#include <AccessibleDrawnText.h>
#include <installAccessibleFactory.h>

#include <cmath>

namespace {

// A label to screen readers, named by the text it shows.
QAccessibleInterface* staticFieldInterface(const QString& className, QObject* object) {
    // Returning null for every other class name leaves those objects to other factories.
    if (className != QLatin1String("StaticTextField"))
        return nullptr;
    auto* field = static_cast<StaticTextField*>(object);
    return new vl::AccessibleDrawnText(field, [field] { return field->text(); });
}

}  // namespace

StaticTextField::StaticTextField(QWidget* parent) : QLineEdit(parent) {
    vl::installAccessibleFactory(&staticFieldInterface);
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAlignment(Qt::AlignCenter);
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
}

void StaticTextField::setInsetX(qreal inset) {
    m_insetX = inset;
    applyInsets();
}

void StaticTextField::setInsetY(qreal inset) {
    m_insetY = inset;
    applyInsets();
}

QRect StaticTextField::textRectForBounds(const QRect& bounds) const {
    // std::lround rounds halves away from zero, so 2.5 becomes 3 and -6 stays -6. A negative inset
    // grows the rect instead of trimming it, e.g. -6 adds 6 at the top and the bottom.
    const int x = int(std::lround(m_insetX));
    const int y = int(std::lround(m_insetY));
    return bounds.adjusted(x, y, -x, -y);
}

QRect StaticTextField::editingRectForBounds(const QRect& bounds) const {
    return textRectForBounds(bounds);
}

void StaticTextField::applyInsets() {
    const int x = int(std::lround(m_insetX));
    const int y = int(std::lround(m_insetY));
    setTextMargins(x, y, x, y);
}
