#pragma once

#include <QFont>
#include <QString>

namespace vl {

// The font faces the screens and the widget name ("HiraginoSans-W6",
// "PingFangSC-Regular", the drawing canvas's "Marker Felt") are not on this
// platform; this is the one place that maps each onto the system font of the
// kind of text it draws: the Hiragino faces (and the canvas's) Japanese text,
// PingFang the interface's.
class Fonts {
public:
    // The first family a named face is drawn with; unknown names are returned unchanged.
    static QString family(const QString& faceName);

    // A font of the named face with the weight the face stands for, at a size
    // in points, one point being one logical pixel as for `systemFont`.
    static QFont font(const QString& faceName, qreal size);
};

}  // namespace vl
