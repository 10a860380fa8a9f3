#pragma once

#include "MemoQuestionViewController.h"

class IconButton;
class QLabel;
class SceneOriginView;
class VLButton;
class WordSceneView;

// Presents a word that has a 3D model: the model in a view the learner can
// turn, the word's writing and reading under it, and a panel explaining the
// word. The pronunciation plays whenever the page appears; continue reports
// to the session, or closes the page when it was opened on its own. Once
// covered by the next screen, the page leaves its navigation stack, so a
// session never keeps a 3D view it no longer shows.
class MemoWordImpressionViewController : public MemoQuestionViewController {
    Q_OBJECT
public:
    // A desktop window counts as a tablet, as everywhere in the program.
    static constexpr bool padIdiom = true;
    static constexpr int sceneWidthOnPad = 400;

    explicit MemoWordImpressionViewController(vl::Clock& clock = vl::Clock::system(), QWidget* parent = nullptr);

    // Whether `word` can be shown on this page: it has a scene, the scene it
    // names (if any) is among the program's resources, and the 3D view's
    // module loads (done here, as the page is about to be made).
    static bool canShow(const KanaWord& word);

    QLabel* romajiLabel() const { return m_romajiLabel; }
    QLabel* mainTextLabel() const { return m_mainTextLabel; }
    QLabel* subTextLabel() const { return m_subTextLabel; }
    IconButton* speakerButton() const { return m_speakerButton; }
    // Null when the 3D view's module is missing: the page then shows the word alone.
    WordSceneView* impressionScene() const { return m_impressionScene; }
    VLButton* continueButton() const { return m_continueButton; }
    SceneOriginView* originView();
    // Width over height of the 3D view.
    double sceneRatio() const { return m_sceneRatio; }

    void playSpeaker();
    void continueAction();
    void fillContent();
    void speak();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    QWidget* firstFocus() const override;

private:
    void buildViews();
    void styleViews();
    void styleEtymologyTitle(QLabel* label);
    void setupCamera();
    void loadWordScene(const QString& name);
    void updateSceneRatio();
    QSize screenSize() const;
    int textHeight() const;
    void layoutText(int top);
    void placeScene(const QRect& frame);
    void updateBackdrop();
    void leaveNavigationStack();

    WordSceneView* m_impressionScene = nullptr;
    SceneOriginView* m_originView = nullptr;
    QLabel* m_romajiLabel = nullptr;
    QLabel* m_mainTextLabel = nullptr;
    QLabel* m_subTextLabel = nullptr;
    IconButton* m_speakerButton = nullptr;
    VLButton* m_continueButton = nullptr;
    double m_sceneRatio = 1.0;
    QSize m_loadedScreenSize;
    bool m_backdropPending = false;
};
