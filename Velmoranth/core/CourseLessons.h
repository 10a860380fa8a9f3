#pragma once

#include "KanaDataByType.h"
#include "KanaPresent.h"

#include <QList>

#include <array>

// Which lessons the course has and in which order; the lesson grid lists them
// and the Today screen walks them to find the next one.
//
// Section 0 holds the lessons of the basic kana, 1 of the voiced kana, 2 of
// the combined kana. A kana names a lesson when it stands in column "a" (basic
// kana also "n", combined kana "ya"); each section lists a hiragana lesson for
// every naming kana, in table order, then a katakana lesson for each of them.
//
//     const CourseLessons lessons(DataStore::shared().natureDataByType().value());
//     for (int section = 0; section < CourseLessons::sectionCount; ++section)
//         for (int item = 0; item < lessons.lessons(section).size(); ++item)
//             if (lessons.progress(section, item) < 1) ...
class CourseLessons {
public:
    static constexpr int sectionCount = 3;

    CourseLessons() = default;
    explicit CourseLessons(const KanaDataByType& kanas);

    const QList<KanaPresent>& lessons(int section) const;
    // The kana list the lessons of `section` come from.
    const QList<KanaData>& kanas(int section) const;
    // lessonProgress of lesson `item` of `section`, read from the flags now.
    float progress(int section, int item) const;

    // One section's lessons from its kana list: naming kanas are those whose
    // row is one of `namingRows`.
    static QList<KanaPresent> buildLessons(const QList<KanaData>& kanas, const QStringList& namingRows);

private:
    KanaDataByType m_kanas;
    std::array<QList<KanaPresent>, sectionCount> m_lessons;
};
