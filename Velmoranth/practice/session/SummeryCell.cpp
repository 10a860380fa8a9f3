/*
 * Builds one summary row, with the prompt on the left and the grade above the response time on the
 * right. The controller fills the labels and the theme recolours them, the grade following its
 * status.
 */
#include "SummeryCell.h"

#include "ColorWithAlpha.h"
#include "ScreenParts.h"

#include <SystemFont.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SummeryCell::SummeryCell(QWidget* parent)
    : QWidget(parent),
      m_timeDifferenceLabel(new QLabel),
      m_responseTimeLabel(new QLabel),
      m_kanaLabel(new QLabel),
      m_countLabel(new QLabel),
      m_cellBgView(new QWidget(this)) {
    // The background view and count label are made but kept hidden.
    m_cellBgView->hide();
    m_countLabel->hide();
    setKanaTextKind(vl::TextKind::japanese);
    m_responseTimeLabel->setFont(vl::systemFont(15, QFont::Medium));
    m_timeDifferenceLabel->setFont(vl::systemFont(17, QFont::DemiBold));
    m_timeDifferenceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // White defaults, used until a theme is applied.
    setLabelTextColor(m_responseTimeLabel, withAlpha(Qt::white, 0.66));
    setLabelTextColor(m_kanaLabel, Qt::white);

    auto* times = new QVBoxLayout;
    times->setSpacing(2);
    times->addWidget(m_timeDifferenceLabel, 0, Qt::AlignRight);
    times->addWidget(m_responseTimeLabel, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(m_kanaLabel, 1);
    layout->addWidget(m_countLabel);
    layout->addLayout(times);
}

void SummeryCell::setKanaTextKind(vl::TextKind kind) {
    m_kanaLabel->setFont(vl::boldSystemFont(26, kind));
}

void SummeryCell::setStatus(std::optional<TestStatus> status) {
    m_status = status;
    // The status is stored even without a style, but no colour is set until both are present.
    if (!status || !m_style)
        return;
    const VLStylePalette palette = m_style->palette();
    // Improved takes the text colour, fading the accent, and no change the text colour at half
    // strength.
    switch (*status) {
    case TestStatus::improved: setLabelTextColor(m_timeDifferenceLabel, palette.textColor); break;
    case TestStatus::fading: setLabelTextColor(m_timeDifferenceLabel, palette.accentColor); break;
    case TestStatus::noChange: setLabelTextColor(m_timeDifferenceLabel, withAlpha(palette.textColor, 0.5)); break;
    }
}
