/*
 * Gives out the image under the one name featureNames lists; any other name gets none.
 */
#include "KanaClassifierInput.h"

std::optional<QImage> KanaClassifierInput::featureValue(const QString& name) const {
    if (name == QLatin1String("image"))
        return image;
    return std::nullopt;
}
