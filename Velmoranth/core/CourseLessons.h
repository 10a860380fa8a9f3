#pragma once

#include "KanaDataByType.h"
#include "KanaPresent.h"

#include <QList>

#include <array>
#include <optional>

// Which lessons the course has and in which order; the lesson grid lists them
// and both it and the Today screen ask for the next one.
//
// Section 0 holds the lessons of the basic kana, 1 of the voiced kana, 2 of
// the combined kana. A kana names a lesson when it stands in column "a" (basic
// kana also "n", combined kana "ya"); each section lists a hiragana lesson for
// every naming kana, in table order, then a katakana lesson for each of them.
//
//     const CourseLessons lessons(DataStore::shared().natureDataByType().value());
//     if (const auto next = lessons.nextLesson())
//         lessons.lessons(next->section).at(next->item) ...
class CourseLessons {
public:
    static constexpr int sectionCount = 3;

    struct Place {
        int section = 0;
        int item = 0;
        float progress = 0;
    };

    CourseLessons() = default;
    explicit CourseLessons(const KanaDataByType& kanas);

    const QList<KanaPresent>& lessons(int section) const;
    // The kana list the lessons of `section` come from.
    const QList<KanaData>& kanas(int section) const;
    // lessonProgress of lesson `item` of `section`, read from the flags now.
    float progress(int section, int item) const;
    // The first lesson in course order below full progress, with that
    // progress; none once every lesson is complete.
    std::optional<Place> nextLesson() const;

    // One section's lessons from its kana list: naming kanas are those whose
    // row is one of `namingRows`.
    static QList<KanaPresent> buildLessons(const QList<KanaData>& kanas, const QStringList& namingRows);

private:
    KanaDataByType m_kanas;
    std::array<QList<KanaPresent>, sectionCount> m_lessons;
};
