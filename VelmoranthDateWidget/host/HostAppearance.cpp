#include "HostAppearance.h"

#include <Appearance.h>
#include <SystemFont.h>

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace {

constexpr qreal textSize = 13;

QPalette darkPalette() {
    const QColor text = Qt::white;
    const QColor dimmed(142, 142, 147);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(64, 64, 68));
    dark.setColor(QPalette::AlternateBase, QColor(58, 58, 60));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(58, 58, 60));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(10, 132, 255));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::ToolTipBase, QColor(58, 58, 60));
    dark.setColor(QPalette::ToolTipText, text);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, dimmed);
    return dark;
}

}  // namespace

void applyHostAppearance(QApplication& app) {
    QApplication::setFont(vl::systemFont(textSize));
    if (!vl::Appearance::isDark())
        return;
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(darkPalette());
}
