#pragma once

#include <QString>

// One label of the handwriting classifier with how sure it is of it.
struct ClassificationObservation {
    QString identifier;
    float confidence = 0.0f;

    // As the check prints it.
    QString description() const;
};
