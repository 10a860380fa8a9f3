#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// What the kana classifier answers: the probability of every label and the
// most likely one.
class KanaClassifierOutput {
public:
    KanaClassifierOutput(const QStringList& labels, const std::vector<float>& probabilities);

    const QHash<QString, double>& classLabelProbs() const { return m_classLabelProbs; }
    const QString& classLabel() const { return m_classLabel; }
    QSet<QString> featureNames() const;

private:
    QHash<QString, double> m_classLabelProbs;
    QString m_classLabel;
};
