#pragma once

#include "TestStatus.h"

#include <TextKind.h>
#include <VLStyle.h>

#include <QWidget>

#include <optional>

class QLabel;

// One row of the summary: the prompt, the response time and its grade.
// Setting the status recolours the grade from the row's theme.
class SummeryCell : public QWidget {
    Q_OBJECT
public:
    explicit SummeryCell(QWidget* parent = nullptr);

    QLabel* timeDifferenceLabel() const { return m_timeDifferenceLabel; }
    QLabel* responseTimeLabel() const { return m_responseTimeLabel; }
    QLabel* kanaLabel() const { return m_kanaLabel; }
    // The letterforms of the prompt: Japanese but in the mother-language baseline.
    void setKanaTextKind(vl::TextKind kind);
    QLabel* countLabel() const { return m_countLabel; }
    QWidget* cellBgView() const { return m_cellBgView; }

    std::optional<VLStyle> style() const { return m_style; }
    void setStyle(std::optional<VLStyle> style) { m_style = style; }
    std::optional<TestStatus> status() const { return m_status; }
    void setStatus(std::optional<TestStatus> status);

private:
    QLabel* m_timeDifferenceLabel;
    QLabel* m_responseTimeLabel;
    QLabel* m_kanaLabel;
    QLabel* m_countLabel;
    QWidget* m_cellBgView;
    std::optional<VLStyle> m_style;
    std::optional<TestStatus> m_status;
};
