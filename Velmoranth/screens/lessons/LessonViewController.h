#pragma once

#include <CollectionView.h>
#include <CourseLessons.h>
#include <DataStore.h>
#include <Screen.h>

class LessonCell;

// The study tab: every lesson of the course in three sections (basic, voiced
// and combined kana), one round tile each showing how much of it is learned.
// A tile opens that lesson's learning session over the window; the tiles'
// progress is read again each time the screen appears, so a session just
// closed shows at once. When the screen appears the keyboard focus sits on
// the first unfinished lesson.
class LessonViewController : public vl::Screen, private vl::CollectionViewDataSource {
    Q_OBJECT
public:
    explicit LessonViewController(QWidget* parent = nullptr);
    ~LessonViewController() override;

    vl::CollectionView* lessonCollectionView();
    const CourseLessons& lessons() const { return m_lessons; }
    const KanaDataByType& kanaListData() const { return m_kanaListData; }
    LessonCell* cell(const vl::IndexPath& indexPath);

    // Rebuilds the three sections' lessons from the last kana groups received.
    void buildLessons();
    // Presents the learning session of the lesson at `indexPath`, full screen.
    void openLesson(const vl::IndexPath& indexPath);

    // The next lesson.
    bool focusStartingControl(Qt::FocusReason reason = Qt::TabFocusReason) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    int numberOfSections(const vl::CollectionView& view) const override;
    int numberOfItems(const vl::CollectionView& view, int section) const override;
    QWidget* cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) override;
    QWidget* headerForSection(vl::CollectionView& view, int section) override;

    void receive(const DataStore::Value& value);
    std::optional<vl::IndexPath> nextLesson() const;

    vl::CollectionView* m_lessonCollectionView = nullptr;
    KanaDataByType m_kanaListData;
    CourseLessons m_lessons;
};
