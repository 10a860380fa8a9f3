#pragma once

#include <QStringList>
#include <QWidget>

namespace vl {

// A row of mutually exclusive segments, one of which is selected. Choosing a
// segment (a click, the arrow keys, a screen reader's press) announces
// valueChanged; setting the selection from code does not.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int noSegment = -1;

    explicit SegmentedControl(const QStringList& items, QWidget* parent = nullptr);

    int numberOfSegments() const { return int(m_items.size()); }
    QString titleForSegment(int index) const { return m_items.value(index); }
    // Adds a segment before `index` (clamped to the ends); the selection stays
    // on the segment it was on.
    void insertSegment(const QString& title, int index);
    // Removing the selected segment leaves none selected.
    void removeSegment(int index);
    int selectedSegmentIndex() const { return m_selected; }
    void setSelectedSegmentIndex(int index);
    // Selects `index` as the learner would, announcing a change.
    void chooseSegment(int index);
    QRectF segmentRect(int index) const;

    QSize sizeHint() const override;

signals:
    void valueChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int segmentAt(const QPointF& point) const;
    void segmentsChanged();

    QStringList m_items;
    int m_selected = noSegment;
};

}  // namespace vl
