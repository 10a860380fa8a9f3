#pragma once

#include <Resources.h>

#include <QImage>
#include <QString>

class QWidget;

// The interactive 3D view of the scene impression page, as the page sees it.
// The view itself (Qt Quick 3D) lives in the scene module, made through
// SceneModule, so the 3D engine is loaded with the first scene page only.
class WordSceneView {
public:
    virtual ~WordSceneView() = default;

    // The resource name of the scene called `name`; whether its file exists.
    static QString sceneResourceName(const QString& name) { return QStringLiteral("art.scnassets/") + name; }
    static bool sceneExists(const QString& name) { return !vl::Resources::path(sceneResourceName(name), "scn").isEmpty(); }

    virtual QWidget* widget() = 0;
    // Lets the learner turn the camera, and frames the scene through the
    // orthographic camera.
    virtual void setupCamera() = 0;
    // Loads the word's scene in place of the base scene's placeholder. False,
    // with the errors on the console, when its file is missing or broken; the
    // base scene then shows on its own.
    virtual bool loadWordScene(const QString& name) = 0;
    // True once the word's model has been sized to the view.
    virtual bool isFitted() const = 0;
    // What the page shows behind the view, drawn under the scene: the view
    // draws in a window of its own, which nothing of the page shows through.
    // The scene shows once it has its first backdrop (a null image is none).
    virtual void setBackdrop(const QImage& image) = 0;
};
