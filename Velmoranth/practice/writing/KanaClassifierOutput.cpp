/*
 * Builds the label-to-probability table and the most probable label in one pass.
 */
#include "KanaClassifierOutput.h"

KanaClassifierOutput::KanaClassifierOutput(const QStringList& labels, const std::vector<float>& probabilities) {
    float best = -1.0f;
    // Only as many pairs as the shorter list holds; extra entries are dropped.
    for (qsizetype i = 0; i < labels.size() && std::size_t(i) < probabilities.size(); ++i) {
        const float p = probabilities[std::size_t(i)];
        m_classLabelProbs.insert(labels.at(i), p);
        // A strict comparison keeps the first of tied labels; empty lists leave the label empty.
        if (p > best) {
            best = p;
            m_classLabel = labels.at(i);
        }
    }
}

QSet<QString> KanaClassifierOutput::featureNames() const {
    return {QStringLiteral("classLabelProbs"), QStringLiteral("classLabel")};
}
