/*
 * Sets the host's font at size 13 on every start, and only in the dark appearance also switches to
 * the Fusion style with a matched palette.
 */
#include "HostAppearance.h"

#include <Appearance.h>
#include <SystemFont.h>

#include <QApplication>
#include <QStyleFactory>

namespace {

constexpr qreal textSize = 13;

}  // namespace

void applyHostAppearance(QApplication& app) {
    QApplication::setFont(vl::systemFont(textSize));
    if (!vl::Appearance::isDark())
        return;
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    vl::Appearance::matchApplicationPalette();
}
