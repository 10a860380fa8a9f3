/*
 * Builds the Today screen's learning and review cards. loadCards asks findCurrentLesson for the
 * course's next lesson and turns it into card texts through learningCardTexts. It then reads the
 * due review count and replaces the stored card list in one assignment.
 */
#include "TodayViewModel.h"

#include <CourseLessons.h>
#include <KanaBrain.h>
#include <Strings.h>
#include <VLDataManager.h>

namespace {

// Party popper: the course is done.
const QString completionMark = QString::fromUcs4(U"\U0001F389");

}  // namespace

void TodayViewModel::loadCards() {
    const CurrentLesson current = findCurrentLesson();
    const LearningCardTexts texts = learningCardTexts(current.lesson, current.index, current.progress);
    // A failed count read becomes 0, so the review card then shows nothing due.
    m_dueCount = VLDataManager::countDueKanaStatuses().value_or(0);
    m_cardData = QList<CardData>{
        CardData{CardType::learning, current.lesson, texts.title, texts.subtitle, texts.hint},
        CardData{CardType::review, std::nullopt, vl::Strings::text("title.review"),
                 vl::Strings::format("title.review_count", {QString::number(m_dueCount)}), std::nullopt},
    };
}

TodayViewModel::CurrentLesson TodayViewModel::findCurrentLesson() const {
    const CourseLessons course(KanaBrain::shared().natureDataByType());
    const std::optional<CourseLessons::Place> next = course.nextLesson();
    // With no next place the default result is returned: no lesson, index 0 and progress 0.
    if (!next)
        return {};
    // The place's item starts at 0, so item 0 becomes lesson number 1 on the card.
    return CurrentLesson{course.lessons(next->section).at(next->item), next->item + 1, next->progress};
}

TodayViewModel::LearningCardTexts TodayViewModel::learningCardTexts(const std::optional<KanaPresent>& lesson,
                                                                    int index, float progress) {
    // The fields fill in declaration order (hint, title, subtitle), so the first value in each
    // brace list lands in hint. With no lesson, that value is the completion mark.
    if (!lesson)
        return {completionMark, vl::Strings::text("hint.completed"), vl::Strings::text("hint.keep_review")};
    return {lesson->kanaText(),
            vl::Strings::text(progress == 0 ? "title.begin_learning" : "title.continue_learning"),
            vl::Strings::format("title.group_index", {QString::number(index)})};
}
