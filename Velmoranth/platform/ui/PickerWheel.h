#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace vl {

// One wheel of a picker: a column of rows that turns under a selection band
// in its middle. The mouse wheel turns it a row per notch, a drag spins it
// and settles on the row nearest the band, Up and Down move a row, Page Up
// and Page Down a page, Home and End to the ends. Every turn by the user
// selects the row in the band at once and sends rowSelected();
// setSelectedRow() turns it without a signal.
class PickerWheel : public QWidget {
    Q_OBJECT
public:
    explicit PickerWheel(QWidget* parent = nullptr);

    const QStringList& rows() const { return m_rows; }
    // Keeps the selected row, or the last row when the list got shorter.
    void setRows(const QStringList& rows);
    // -1 while there are no rows.
    int selectedRow() const { return m_selectedRow; }
    void setSelectedRow(int row);

    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);
    void setRowFont(const QFont& font);
    // The text colour of the row in the band.
    void setSelectedRowColor(const QColor& color);
    // How many rows Page Up and Page Down move.
    int pageRows() const;
    // The row font, smaller for a row too wide to stand clear of the band's
    // ends at the wheel's width.
    QFont fontForRow(int row) const;

    QSize sizeHint() const override;

signals:
    void rowSelected(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Selects `row` (clamped) for the user and tells when it changed.
    void turnTo(int row);
    int clamped(int row) const;

    QStringList m_rows;
    int m_selectedRow = -1;
    qreal m_rowHeight = 50;
    QFont m_rowFont;
    QColor m_selectedRowColor = Qt::black;
    // Where the band stands, in rows; fractional while dragged.
    qreal m_position = 0;
    int m_wheelRemainder = 0;
    bool m_dragging = false;
    qreal m_pressY = 0;
    qreal m_pressPosition = 0;
};

}  // namespace vl
