#pragma once

#include <QImage>
#include <QSet>
#include <QString>

#include <optional>

// What the kana classifier reads: the drawing, inverted and scaled into the
// model's square grey input.
struct KanaClassifierInput {
    QImage image;

    QSet<QString> featureNames() const { return {QStringLiteral("image")}; }
    std::optional<QImage> featureValue(const QString& name) const;
};
