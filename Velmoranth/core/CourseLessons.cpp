/*
 * Builds the course's lesson lists once from the grouped kana. Lesson progress is not stored; each
 * call recomputes it from the kana list through lessonProgress. nextLesson walks sections and
 * items in course order and stops at the first lesson that is not complete. Any section index
 * outside 0 to 2 ends the program through vl::fatal.
 */
#include "CourseLessons.h"

#include "lessonProgress.h"

#include "Fatal.h"

#include <QStringList>

CourseLessons::CourseLessons(const KanaDataByType& kanas) : m_kanas(kanas) {
    m_lessons[0] = buildLessons(kanas.origin, {"a", "n"});
    m_lessons[1] = buildLessons(kanas.diacritic, {"a"});
    m_lessons[2] = buildLessons(kanas.digraph, {"ya"});
}

namespace {

// Shared by both accessors, so progress and nextLesson get the same check.
void checkSection(int section) {
    if (section < 0 || section >= CourseLessons::sectionCount)
        vl::fatal(QStringLiteral("no lesson section %1").arg(section));
}

}  // namespace

const QList<KanaPresent>& CourseLessons::lessons(int section) const {
    checkSection(section);
    return m_lessons[size_t(section)];
}

const QList<KanaData>& CourseLessons::kanas(int section) const {
    checkSection(section);
    // checkSection has already rejected every other value, so the default case is reached only for
    // section 2.
    switch (section) {
    case 0: return m_kanas.origin;
    case 1: return m_kanas.diacritic;
    default: return m_kanas.digraph;
    }
}

float CourseLessons::progress(int section, int item) const {
    // Nothing is cached: each call reads the current flags through lessonProgress.
    const KanaPresent& lesson = lessons(section).at(item);
    return lessonProgress(kanas(section), lesson.kana, lesson.type);
}

std::optional<CourseLessons::Place> CourseLessons::nextLesson() const {
    for (int section = 0; section < sectionCount; ++section) {
        for (int item = 0; item < m_lessons[size_t(section)].size(); ++item) {
            // Only a progress of 1 or more counts as complete. A lesson at 0.5 is returned
            // together with that 0.5.
            if (const float done = progress(section, item); done < 1)
                return Place{section, item, done};
        }
    }
    return std::nullopt;
}

QList<KanaPresent> CourseLessons::buildLessons(const QList<KanaData>& kanas, const QStringList& namingRows) {
    QList<KanaPresent> lessons;
    for (LangKind script : {LangKind::hiragana, LangKind::katakana}) {
        for (const KanaData& kana : kanas) {
            if (namingRows.contains(kana.row))
                lessons << KanaPresent{script, kana};
        }
    }
    return lessons;
}
