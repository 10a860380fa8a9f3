#pragma once

#include "DataStore.h"
#include "Screen.h"
#include "SelectedKana.h"

#include <QList>

#include <functional>

class KanaListView;
class QLabel;
class MemoControlViewController;

namespace vl {
class BarButton;
class SegmentedControl;
}  // namespace vl

// Pick-your-kana: the kana chart in selection mode under a hiragana /
// katakana switch. The learner picks kana in either script, switching freely
// (a kana picked in both scripts counts twice), and starts a drill on exactly
// those picks, pushed onto this screen's navigation stack. Start waits for
// the first pick; cancel closes the screen.
//
// Focus: the first tile when the screen appears; Escape cancels.
class PickKanasViewController : public vl::Screen {
    Q_OBJECT
public:
    // Makes the drill session on the picks, in tap order.
    using SessionMaker = std::function<MemoControlViewController*(const QList<SelectedKana>& picked)>;

    explicit PickKanasViewController(DataStore& store = DataStore::shared(), QWidget* parent = nullptr);
    ~PickKanasViewController() override;

    vl::SegmentedControl* segmentedControl();
    KanaListView* kanaListView();
    vl::BarButton* startButton() const { return m_startButton; }
    vl::BarButton* cancelButton() const { return m_cancelButton; }
    QLabel* pickHintLabel() const { return m_pickHintLabel; }

    void setSessionMaker(SessionMaker maker) { m_makeSession = std::move(maker); }
    // The drill the program starts: a practice session on the picked kana's round.
    static MemoControlViewController* makeSession(const QList<SelectedKana>& picked);

public slots:
    void startLearning();
    void cancelLearning();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void segmentedControlValueChanged();
    void selectionChanged();
    void applyAppearance();
    void placePickHint();

    DataStore& m_store;
    vl::SegmentedControl* m_segmentedControl = nullptr;
    KanaListView* m_kanaListView = nullptr;
    vl::BarButton* m_startButton = nullptr;
    vl::BarButton* m_cancelButton = nullptr;
    QLabel* m_pickHintLabel = nullptr;
    SessionMaker m_makeSession = makeSession;
};
