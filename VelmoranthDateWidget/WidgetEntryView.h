#pragma once

#include "WidgetFamily.h"

#include <Image.h>

#include <QWidget>

class QLayout;

// What both widgets' views share: the weekday's coloured ground behind
// everything, and the greeting shown for a family they do not offer.
class WidgetEntryView : public QWidget {
public:
    WidgetFamily family() const { return m_family; }

    // The room stacks leave between their items unless they say otherwise.
    static constexpr int defaultSpacing = 8;

protected:
    // Throws WidgetFailure when the weekday's ground is missing; the
    // greeting of a family not offered has none.
    WidgetEntryView(WidgetFamily family, const QString& weekdayRomaji, QWidget* parent);

    // The text of the key "hello" in the application's font, centred.
    void showGreeting();

    void paintEvent(QPaintEvent* event) override;

private:
    WidgetFamily m_family;
    vl::Image m_background;
};
