#pragma once

#include <QStringList>

namespace vl {
class Console;
}

// velmoranth-widgets --render KIND FAMILY --at ISO-TIME --out FILE.png
// draws the entry a widget shows at that moment into a picture, without a
// window, at the screen's scale (QT_SCALE_FACTOR=2 for a sharper one).
class RenderCommand {
public:
    // Whether the command line asks for a picture rather than the host.
    static bool isAsked(int argc, char** argv);
    // Returns the exit status: 0 done, 1 the widget failed, 2 a wrong command line.
    static int run(const QStringList& arguments, vl::Console& console);
};
