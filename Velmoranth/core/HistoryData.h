#pragma once

#include <QString>

// One article on the history of the kana.
struct HistoryData {
    int historyId = 0;
    QString name;
    QString icon;
    QString shortDesc;
    QString historyTime;
    // Base name of the article's HTML resource.
    QString htmlName;
    QString shortDesc_EN;
    QString historyTime_EN;
    QString name_EN;
    QString name_TC;
    QString shortDesc_TC;
    QString historyTime_TC;

    QString localizedName() const;
    QString localizedShortDesc() const;
    QString localizedHistoryTime() const;
    // The HTML resource of the interface language: htmlName, "_en" or "_tc".
    QString localizedHtmlName() const;
};
