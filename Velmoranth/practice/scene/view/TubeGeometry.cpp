/*
 * Builds a triangle mesh from a path. The path points are joined by Catmull-Rom curves with radii
 * interpolated between them, and each centre gets a ring with two perpendicular axes. Neighbouring
 * rings are stitched into quads of two triangles, vertex normals are summed from the faces around
 * them, and ends with a radius get flat caps. Every property setter emits shapeChanged, which is
 * connected to rebuild, so each change regenerates the whole vertex and index data. With lathe on,
 * each profile point becomes a horizontal circle at its own height.
 */
#include "TubeGeometry.h"

#include <QtQml/qqml.h>

#include <cmath>
#include <numbers>

namespace {

struct Vertex {
    QVector3D position;
    QVector3D normal;
};

// Uniform Catmull-Rom: t = 0 gives p1 and t = 1 gives p2, with p0 and p3 only shaping the
// tangents.
QVector3D catmullRom(const QVector3D& p0, const QVector3D& p1, const QVector3D& p2, const QVector3D& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

QVector3D anyPerpendicular(const QVector3D& direction) {
    // The helper axis switches to x when the direction is nearly vertical, so the cross product
    // never shrinks towards zero.
    const QVector3D axis = std::abs(direction.y()) < 0.9f ? QVector3D(0, 1, 0) : QVector3D(1, 0, 0);
    return QVector3D::crossProduct(direction, axis).normalized();
}

// A path point written as a vector or as a list of two or three numbers.
QVector3D pointFrom(const QVariant& value) {
    // Only a true QVector3D takes this branch; lists read missing entries as 0, so [1, 2] becomes
    // (1, 2, 0).
    if (value.canConvert<QVector3D>() && value.metaType() == QMetaType::fromType<QVector3D>())
        return value.value<QVector3D>();
    const QVariantList numbers = value.toList();
    return {numbers.value(0).toFloat(), numbers.value(1).toFloat(), numbers.value(2).toFloat()};
}

void addTriangle(QList<quint32>& indices, quint32 a, quint32 b, quint32 c) {
    indices << a << b << c;
}

}  // namespace

TubeGeometry::TubeGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    connect(this, &TubeGeometry::shapeChanged, this, &TubeGeometry::rebuild);
}

void TubeGeometry::registerType() {
    qmlRegisterType<TubeGeometry>("Velmoranth.Shapes", 1, 0, "Tube");
}

void TubeGeometry::setPath(const QVariantList& path) {
    m_path = path;
    emit shapeChanged();
}

void TubeGeometry::setRadii(const QVariantList& radii) {
    m_radii = radii;
    emit shapeChanged();
}

void TubeGeometry::setLathe(bool lathe) {
    m_lathe = lathe;
    emit shapeChanged();
}

void TubeGeometry::setSegments(int segments) {
    m_segments = qMax(3, segments);
    emit shapeChanged();
}

void TubeGeometry::setSmoothing(int smoothing) {
    m_smoothing = qMax(0, smoothing);
    emit shapeChanged();
}

QList<QVector3D> TubeGeometry::centres(QList<float>& radii) const {
    QList<QVector3D> points;
    QList<float> given;
    for (int i = 0; i < m_path.size(); ++i) {
        points << pointFrom(m_path[i]);
        // Radii past the end of the list repeat its last value, and with no radii each point gets
        // 1; radii [2, 1] on four points give 2, 1, 1, 1.
        given << (m_radii.isEmpty() ? 1.0f : m_radii.value(qMin(i, int(m_radii.size()) - 1)).toFloat());
    }
    QList<QVector3D> result;
    radii.clear();
    for (int i = 0; i + 1 < points.size(); ++i) {
        // At the path's ends the end point stands in for the missing neighbour, so the curve still
        // passes through every path point.
        const QVector3D& before = points[qMax(0, i - 1)];
        const QVector3D& after = points[qMin(int(points.size()) - 1, i + 2)];
        // With smoothing 4 each segment adds t = 0, 0.2, 0.4, 0.6, 0.8; t = 1 is left to the next
        // segment, so n points give (n − 1) × 5 + 1 centres.
        for (int step = 0; step <= m_smoothing; ++step) {
            const float t = float(step) / float(m_smoothing + 1);
            result << catmullRom(before, points[i], points[i + 1], after, t);
            radii << given[i] + (given[i + 1] - given[i]) * t;
        }
    }
    // An empty path gives no centres, and a single point gives one, which rebuild turns away as
    // too few rings.
    if (!points.isEmpty()) {
        result << points.last();
        radii << given.last();
    }
    return result;
}

QList<TubeGeometry::Ring> TubeGeometry::rings() const {
    QList<float> radii;
    const QList<QVector3D> points = centres(radii);
    QList<Ring> result;
    QVector3D across;
    for (int i = 0; i < points.size(); ++i) {
        const QVector3D tangent =
            (points[qMin(i + 1, int(points.size()) - 1)] - points[qMax(i - 1, 0)]).normalized();
        if (m_lathe) {
            // A lathe ring lies in the horizontal x-z plane, centred on the y axis at the point's
            // height with radius |x|, so the radii list plays no part here.
            result << Ring{QVector3D(0, points[i].y(), 0), std::abs(points[i].x()), QVector3D(1, 0, 0),
                           QVector3D(0, 0, 1)};
            continue;
        }
        // Carrying the previous frame along keeps the circles from twisting.
        across = i == 0 ? anyPerpendicular(tangent)
                        : (across - QVector3D::dotProduct(across, tangent) * tangent).normalized();
        // side is across × tangent, so each ring's two axes are unit vectors perpendicular to each
        // other and to the path.
        result << Ring{points[i], radii[i], across, QVector3D::crossProduct(across, tangent)};
    }
    return result;
}

void TubeGeometry::rebuild() {
    clear();
    const QList<Ring> all = rings();
    // Fewer than two rings make no tube; the geometry stays cleared and update still pushes that
    // empty state.
    if (all.size() < 2)
        return update();
    QList<Vertex> vertices;
    QList<quint32> indices;
    // Side vertices are stored ring by ring: angle j of ring i sits at index i × n + j.
    const int n = m_segments;
    for (const Ring& ring : all) {
        for (int j = 0; j < n; ++j) {
            const float angle = 2.0f * std::numbers::pi_v<float> * float(j) / float(n);
            const QVector3D out = std::cos(angle) * ring.across + std::sin(angle) * ring.side;
            vertices << Vertex{ring.centre + ring.radius * out, QVector3D()};
        }
    }
    for (int i = 0; i + 1 < all.size(); ++i) {
        for (int j = 0; j < n; ++j) {
            const quint32 a = quint32(i * n + j);
            const quint32 b = quint32((i + 1) * n + j);
            // (j + 1) % n wraps the last quad back to the ring's first vertex; with n = 32 and j =
            // 31, c is i × 32, closing the seam without extra vertices.
            const quint32 c = quint32(i * n + (j + 1) % n);
            const quint32 d = quint32((i + 1) * n + (j + 1) % n);
            addTriangle(indices, a, b, c);
            addTriangle(indices, b, d, c);
        }
    }
    // Smooth shading: each vertex leans towards the faces around it.
    for (qsizetype t = 0; t < indices.size(); t += 3) {
        // Face normals are left unnormalized, so larger triangles weigh more in each sum; the sums
        // are normalized when the buffer is written.
        Vertex& a = vertices[indices[t]];
        Vertex& b = vertices[indices[t + 1]];
        Vertex& c = vertices[indices[t + 2]];
        const QVector3D face = QVector3D::crossProduct(b.position - a.position, c.position - a.position);
        a.normal += face;
        b.normal += face;
        c.normal += face;
    }
    const auto cap = [&](const Ring& ring, bool start) {
        // A ring of zero radius, such as a lathe profile touching the axis, gets no cap.
        if (ring.radius <= 0.0f)
            return;
        // For tube rings across × side is the negative tangent, so the start cap faces back along
        // the path and the end cap forward, with the winding swapped to match.
        const QVector3D facing = QVector3D::crossProduct(ring.across, ring.side) * (start ? 1.0f : -1.0f);
        // Cap vertices are separate from the side vertices, so the cap keeps its own flat normal
        // and its rim stays a sharp edge.
        const quint32 centre = quint32(vertices.size());
        vertices << Vertex{ring.centre, facing};
        for (int j = 0; j < n; ++j) {
            const float angle = 2.0f * std::numbers::pi_v<float> * float(j) / float(n);
            const QVector3D out = std::cos(angle) * ring.across + std::sin(angle) * ring.side;
            vertices << Vertex{ring.centre + ring.radius * out, facing};
        }
        for (int j = 0; j < n; ++j) {
            const quint32 here = centre + 1 + quint32(j);
            const quint32 next = centre + 1 + quint32((j + 1) % n);
            start ? addTriangle(indices, centre, here, next) : addTriangle(indices, centre, next, here);
        }
    };
    cap(all.first(), true);
    cap(all.last(), false);

    // The bounds are gathered while the buffer is written, over side and cap vertices alike.
    QVector3D low(INFINITY, INFINITY, INFINITY);
    QVector3D high(-INFINITY, -INFINITY, -INFINITY);
    QByteArray vertexData;
    // Six floats per vertex, position then normal, matching the stride of 24 bytes and the
    // attribute offsets 0 and 12.
    vertexData.reserve(vertices.size() * qsizetype(sizeof(float)) * 6);
    for (Vertex& vertex : vertices) {
        const QVector3D normal = vertex.normal.normalized();
        for (float value : {vertex.position.x(), vertex.position.y(), vertex.position.z(), normal.x(), normal.y(),
                            normal.z()})
            vertexData.append(reinterpret_cast<const char*>(&value), sizeof(float));
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = qMin(low[axis], vertex.position[axis]);
            high[axis] = qMax(high[axis], vertex.position[axis]);
        }
    }
    setVertexData(vertexData);
    setIndexData(QByteArray(reinterpret_cast<const char*>(indices.constData()),
                            indices.size() * qsizetype(sizeof(quint32))));
    setStride(int(sizeof(float)) * 6);
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, int(sizeof(float)) * 3, Attribute::F32Type);
    // The index attribute declares 32-bit indices to match the quint32 list copied above.
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setBounds(low, high);
    update();
}
