/*
 * Each colour is a fixed light and dark pair, resolved on every call from Appearance::isDark().
 * Nothing is cached, so callers must ask again after the appearance changes.
 */
#include "SystemColors.h"

#include "Appearance.h"

namespace vl {

namespace {

QColor pick(const QColor& light, const QColor& dark) {
    return Appearance::isDark() ? dark : light;
}

}  // namespace

QColor SystemColors::label() {
    return pick(QColor(0, 0, 0), QColor(255, 255, 255));
}

QColor SystemColors::secondaryLabel() {
    // An alpha of 153 of 255 makes the label 60% opaque, so it blends with what lies behind it.
    return pick(QColor(60, 60, 67, 153), QColor(235, 235, 245, 153));
}

QColor SystemColors::quaternaryLabel() {
    return pick(QColor(60, 60, 67, 46), QColor(235, 235, 245, 41));
}

QColor SystemColors::systemBackground() {
    return pick(QColor(255, 255, 255), QColor(0, 0, 0));
}

QColor SystemColors::sidebarBackground() {
    return pick(QColor(242, 242, 247), QColor(28, 28, 30));
}

QColor SystemColors::separator() {
    return pick(QColor(60, 60, 67, 74), QColor(84, 84, 88, 153));
}

QColor SystemColors::systemGroupedBackground() {
    return pick(QColor(242, 242, 247), QColor(0, 0, 0));
}

QColor SystemColors::secondarySystemGroupedBackground() {
    return pick(QColor(255, 255, 255), QColor(28, 28, 30));
}

}  // namespace vl
