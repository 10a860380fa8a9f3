#pragma once

#include "MemoQuestionViewController.h"
#include "SpellKanaAnswersLayout.h"
#include "SpellWithoutSceneViewModel.h"

#include <RandomSource.h>

#include <QList>

class QLabel;
class IconButton;
class SpellKanaCell;
class VLButton;
class VLTextField;

// Asks for a word spelled in kana tiles: the word in its source writing, the
// tiles tapped so far, and a grid of the word's characters mixed with other
// kana. The tap that completes the word answers right; continue submits
// whatever is typed. At the keyboard, focus starts on the first tile, Tab and
// the arrow keys move between tiles, Space picks one, Backspace takes back
// the latest and Return continues.
class SpellWithoutSceneViewController : public MemoQuestionViewController {
    Q_OBJECT
public:
    static constexpr double completedReportDelay = 0.5;
    static constexpr double continueReportDelay = 0.4;

    // Distractors are drawn from `allKanaData`, the shared reader's kana when
    // none are given.
    explicit SpellWithoutSceneViewController(vl::Clock& clock = vl::Clock::system(),
                                             vl::RandomSource& random = vl::RandomSource::system(),
                                             const QList<KanaData>* allKanaData = nullptr, QWidget* parent = nullptr);

    // Stores the question; a loaded screen is filled again from it.
    void setQuestion(std::optional<Question> question) override;

    QWidget* wordHintView() const { return m_wordHintView; }
    QWidget* wordTextFieldView() const { return m_wordTextFieldView; }
    QWidget* wordSpellKanaView() const { return m_wordSpellKanaView; }
    QWidget* footerView() const { return m_footerView; }
    QLabel* romajiLabel() const { return m_romajiLabel; }
    QLabel* mainTextLabel() const { return m_mainTextLabel; }
    QLabel* subTextLabel() const { return m_subTextLabel; }
    IconButton* speakerButton() const { return m_speakerButton; }
    VLTextField* spellTextField() const { return m_spellTextField; }
    IconButton* deleteButton() const { return m_deleteButton; }
    VLButton* continueButton() const { return m_continueButton; }
    const QList<SpellKanaCell*>& cells() const { return m_cells; }

    std::optional<QString> rightAnswer() const { return m_model.rightAnswer(); }
    const QList<SpellAnswer>& currentAnswer() const { return m_model.currentAnswer(); }
    const QStringList& answers() const { return m_model.answers(); }

    void continueAction();
    void speak();
    void deleteAction();
    void selectTile(int index);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyPressEvent(QKeyEvent* event) override;
    QWidget* firstFocus() const override;

private:
    void buildViews();
    void styleViews();
    void fillLabels();
    void makeAnswerTiles();
    void refreshTypedText();
    void showMeaningHint();
    void layoutHint();
    void layoutGrid();
    void layoutFooter();

    vl::RandomSource& m_random;
    const QList<KanaData>* m_allKanaData;
    SpellWithoutSceneViewModel m_model;
    SpellKanaAnswersLayout m_layout;
    QWidget* m_wordHintView = nullptr;
    QWidget* m_wordTextFieldView = nullptr;
    QWidget* m_wordSpellKanaView = nullptr;
    QWidget* m_footerView = nullptr;
    QLabel* m_romajiLabel = nullptr;
    QLabel* m_mainTextLabel = nullptr;
    QLabel* m_subTextLabel = nullptr;
    IconButton* m_speakerButton = nullptr;
    VLTextField* m_spellTextField = nullptr;
    IconButton* m_deleteButton = nullptr;
    VLButton* m_continueButton = nullptr;
    QList<SpellKanaCell*> m_cells;
};
