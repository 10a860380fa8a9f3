#pragma once

#include "Console.h"
#include "DataStore.h"
#include "KanaListDelegate.h"
#include "KanaListType.h"
#include "Screen.h"

#include <functional>

class KanaListView;
class StrokeViewController;

namespace vl {
class SegmentedControl;
}

// The kana chart tab: the whole kana table under a three-way script switch
// (hiragana, katakana, both). A tap on a kana raises its hint panel, whose
// writing-practice button opens the handwriting screen for that kana, full
// screen; closing it comes back to the chart as it was.
//
// Focus: the first tile when the screen appears; Tab reaches the switch.
class KanaListController : public vl::Screen, public KanaListDelegate {
    Q_OBJECT
public:
    // Makes the handwriting screen the chart opens.
    using StrokeScreenMaker = std::function<StrokeViewController*()>;

    explicit KanaListController(DataStore& store = DataStore::shared(), vl::Console& console = vl::Console::standard(),
                                QWidget* parent = nullptr);
    ~KanaListController() override;

    vl::SegmentedControl* segmentedControl();
    KanaListView* kanaListView();

    void setStrokeScreenMaker(StrokeScreenMaker maker) { m_makeStrokeScreen = std::move(maker); }
    // Runs once, on the main queue, after the chart first painted: by default
    // it starts the web engine, so the handwriting screen opened from here
    // shows its first drawing without waiting for the engine.
    void setWarmUp(std::function<void()> warmUp) { m_warmUp = std::move(warmUp); }

    // The script the handwriting screen opens in for a chart showing `listType`.
    static KanaListType strokeScriptFor(KanaListType listType);

    void openStrokePractice(const KanaData& kana) override;

    // The first kana of the chart.
    bool focusStartingControl(Qt::FocusReason reason = Qt::TabFocusReason) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void segmentedControlValueChanged();
    void applyAppearance();

    DataStore& m_store;
    vl::Console& m_console;
    vl::SegmentedControl* m_segmentedControl = nullptr;
    KanaListView* m_kanaListView = nullptr;
    StrokeScreenMaker m_makeStrokeScreen;
    std::function<void()> m_warmUp;
    bool m_warmUpAsked = false;
};
