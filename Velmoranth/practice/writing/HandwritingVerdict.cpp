/*
 * Maps a confidence to one of three verdict texts; a confidence equal to a threshold gets the
 * lower verdict.
 */
#include "HandwritingVerdict.h"

QString HandwritingVerdict::forConfidence(float confidence) {
    if (confidence > excellentAbove)
        return QString::fromUtf8("优秀");
    if (confidence > fairAbove)
        return QString::fromUtf8("普通");
    return QString::fromUtf8("不像");
}
