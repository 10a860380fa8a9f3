/*
 * Formats an observation as its label and its confidence to six decimals.
 */
#include "ClassificationObservation.h"

QString ClassificationObservation::description() const {
    return QString("%1 %2").arg(identifier).arg(double(confidence), 0, 'f', 6);
}
