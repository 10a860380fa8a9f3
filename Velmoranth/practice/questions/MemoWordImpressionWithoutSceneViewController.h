#pragma once

#include "MemoImpressionViewModel.h"
#include "MemoQuestionViewController.h"

class IconButton;
class QLabel;
class QScrollArea;
class VLButton;

namespace vl {
class AttributedLabel;
}

// Presents one item to take in before it is asked: a kana with the kanji each
// script grew out of, a word with its reading, meaning and note, a number or
// a calendar reading. The pronunciation plays whenever the page appears;
// continue reports to the session, or closes the page when it was opened on
// its own.
class MemoWordImpressionWithoutSceneViewController : public MemoQuestionViewController {
    Q_OBJECT
public:
    // Height of the pictures set inside the origin text: near their own
    // size, so the brush strokes stay legible on a desktop display.
    static constexpr qreal originImageHeight = 30;

    explicit MemoWordImpressionWithoutSceneViewController(vl::Clock& clock = vl::Clock::system(),
                                                          QWidget* parent = nullptr);

    // Stores the question; a loaded page is filled from it at once.
    void setQuestion(std::optional<Question> question) override;

    QWidget* sourceKindView() const { return m_sourceKindView; }
    QWidget* targetKindView() const { return m_targetKindView; }
    QWidget* originView() const { return m_originView; }
    QWidget* footerView() const { return m_footerView; }
    QLabel* romajiLabel() const { return m_romajiLabel; }
    QLabel* mainTextLabel() const { return m_mainTextLabel; }
    QLabel* subTextLabel() const { return m_subTextLabel; }
    IconButton* speakerButton() const { return m_speakerButton; }
    QLabel* significanceTitleLabel() const { return m_significanceTitleLabel; }
    vl::AttributedLabel* significanceLabel() const { return m_significanceLabel; }
    VLButton* continueButton() const { return m_continueButton; }
    QLabel* meaningTitleLabel() const { return m_meaningTitleLabel; }
    QLabel* meaningLabel() const { return m_meaningLabel; }

    void speakerPlay();
    void continueAction();
    void fillContent();
    void speak();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    QWidget* firstFocus() const override;

private:
    void buildViews();
    void styleViews();
    void styleEtymologyTitle(QLabel* label);
    void applyOrigin(const QList<EtymologyRun>& runs);
    void layoutSource(int column);
    void layoutTarget(int column);
    void layoutOrigin(int column);
    int sourceHeight(int column) const;
    int targetHeight(int column) const;
    int originHeight(int column) const;

    MemoImpressionViewModel m_model;
    bool m_largeMeaning = false;
    // Holds the three blocks; it scrolls where the page is too short for them.
    QScrollArea* m_contentArea = nullptr;
    QWidget* m_sourceKindView = nullptr;
    QWidget* m_targetKindView = nullptr;
    QWidget* m_originView = nullptr;
    QWidget* m_footerView = nullptr;
    QLabel* m_romajiLabel = nullptr;
    QLabel* m_mainTextLabel = nullptr;
    QLabel* m_subTextLabel = nullptr;
    IconButton* m_speakerButton = nullptr;
    QLabel* m_significanceTitleLabel = nullptr;
    vl::AttributedLabel* m_significanceLabel = nullptr;
    VLButton* m_continueButton = nullptr;
    QLabel* m_meaningTitleLabel = nullptr;
    QLabel* m_meaningLabel = nullptr;
};
