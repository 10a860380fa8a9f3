/*
 * Exports a plain C factory so the impression scene view can be built from a module loaded by
 * name.
 */
#include "ImpressionSceneView.h"

extern "C" Q_DECL_EXPORT WordSceneView* velmoranth_make_scene_view(vl::Console& console, vl::Clock& clock,
                                                                     QWidget* parent) {
    return new ImpressionSceneView(console, clock, parent);
}
