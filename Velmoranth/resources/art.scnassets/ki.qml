import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A leafy tree: a bent trunk with two branches under a rounded crown.
Node {
    component Leaves: PrincipledMaterial { baseColor: "#4f9e3a"; roughness: 0.75 }
    component Bark: PrincipledMaterial { baseColor: "#7a5232"; roughness: 0.9 }
    Node {
        position: Qt.vector3d(0, -7.5, 0)
        Model {
            geometry: Tube {
                segments: 16
                path: [[0, 0, 0], [0.2, 3.0, 0], [-0.2, 6.0, 0.1], [0.1, 8.5, 0]]
                radii: [1.3, 0.95, 0.8, 0.6]
            }
            materials: Bark {}
        }
        Model {
            geometry: Tube {
                segments: 12
                path: [[0, 5.0, 0], [1.6, 7.0, 0.3], [3.0, 8.6, 0.5]]
                radii: [0.55, 0.4, 0.3]
            }
            materials: Bark {}
        }
        Model {
            geometry: Tube {
                segments: 12
                path: [[-0.1, 6.0, 0], [-1.8, 7.6, -0.4], [-3.0, 8.8, -0.6]]
                radii: [0.5, 0.38, 0.28]
            }
            materials: Bark {}
        }
        Repeater3D {
            model: [Qt.vector4d(0, 11.5, 0, 4.6), Qt.vector4d(3.4, 10.2, 0.8, 3.4), Qt.vector4d(-3.4, 10.4, -0.5, 3.5),
                Qt.vector4d(1.2, 13.8, -1.2, 3.3), Qt.vector4d(-1.6, 13.2, 1.6, 3.2), Qt.vector4d(0.8, 10.0, 3.0, 3.1),
                Qt.vector4d(-0.6, 10.2, -3.0, 3.2)]
            delegate: Model {
                source: "#Sphere"
                position: Qt.vector3d(modelData.x, modelData.y, modelData.z)
                scale: Qt.vector3d(modelData.w / 50, modelData.w / 50 * 0.92, modelData.w / 50)
                materials: Leaves {}
            }
        }
    }
}
