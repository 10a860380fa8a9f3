#pragma once

#include <QQuick3DGeometry>
#include <QVariantList>
#include <QVector3D>

// A smooth mesh for the word scenes: a circle of changing radius swept along
// a path, standing across it: bent tubes (a banana, a handle, a tail). With
// `lathe` on, the path is instead a profile whose x is the radius at height
// y, turned about the vertical axis into a body of revolution (an apple with
// the dip at its stalk, an egg, a cup).
// Open ends with a radius get flat caps.
class TubeGeometry : public QQuick3DGeometry {
    Q_OBJECT
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY shapeChanged)
    Q_PROPERTY(QVariantList radii READ radii WRITE setRadii NOTIFY shapeChanged)
    Q_PROPERTY(bool lathe READ lathe WRITE setLathe NOTIFY shapeChanged)
    Q_PROPERTY(int segments READ segments WRITE setSegments NOTIFY shapeChanged)
    Q_PROPERTY(int smoothing READ smoothing WRITE setSmoothing NOTIFY shapeChanged)
public:
    explicit TubeGeometry(QQuick3DObject* parent = nullptr);

    // Makes the type known to scene files as `Tube` in "Velmoranth.Shapes".
    static void registerType();

    QVariantList path() const { return m_path; }
    void setPath(const QVariantList& path);
    QVariantList radii() const { return m_radii; }
    void setRadii(const QVariantList& radii);
    bool lathe() const { return m_lathe; }
    void setLathe(bool lathe);
    int segments() const { return m_segments; }
    void setSegments(int segments);
    // Points put between two path points, on a curve through them.
    int smoothing() const { return m_smoothing; }
    void setSmoothing(int smoothing);

signals:
    void shapeChanged();

private:
    struct Ring {
        QVector3D centre;
        float radius;
        QVector3D across;
        QVector3D side;
    };

    QList<QVector3D> centres(QList<float>& radii) const;
    QList<Ring> rings() const;
    void rebuild();

    QVariantList m_path;
    QVariantList m_radii;
    bool m_lathe = false;
    int m_segments = 32;
    int m_smoothing = 4;
};
