#pragma once

#include "CardData.h"

#include <KanaPresent.h>

#include <QList>
#include <QString>

#include <optional>

// Works out the two cards at the top of the Today screen: the learning card
// (the first lesson of the course not yet fully learned, its number within
// its section and how far it is) and the review card (how many review items
// are due). It reads the content reader, the learned flags and the progress
// store, and keeps only the last cards it made. No widgets.
class TodayViewModel {
public:
    struct CurrentLesson {
        // None once every lesson is complete.
        std::optional<KanaPresent> lesson;
        // From 1 within the lesson's section; 0 without a lesson.
        int index = 0;
        float progress = 0;
    };
    struct LearningCardTexts {
        QString hint;
        QString title;
        QString subtitle;
    };

    // None until the first loadCards.
    const std::optional<QList<CardData>>& cardData() const { return m_cardData; }
    // The review items due when the cards were last made; the screen shows
    // the review card only while this is above 0.
    qint64 dueCount() const { return m_dueCount; }

    // Makes both cards afresh: the learning card, then the review card (whose
    // count is 0 when the progress store cannot be read).
    void loadCards();

    // Walks the basic, voiced and combined lessons in course order and stops
    // at the first one below full progress.
    CurrentLesson findCurrentLesson() const;
    static LearningCardTexts learningCardTexts(const std::optional<KanaPresent>& lesson, int index, float progress);

private:
    std::optional<QList<CardData>> m_cardData;
    qint64 m_dueCount = 0;
};
