/*
 * Answer texts match when equal after NFC normalization, and a text is blank when absent or empty.
 */
#include "TextMatching.h"

bool sameText(const QString& left, const QString& right) {
    return left.normalized(QString::NormalizationForm_C) == right.normalized(QString::NormalizationForm_C);
}

bool isBlank(const std::optional<QString>& text) {
    return !text || text->isEmpty();
}
