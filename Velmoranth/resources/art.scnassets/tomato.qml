import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A ripe tomato with its green star of sepals and a short stalk.
Node {
    Node {
        position: Qt.vector3d(0, -3.2, 0)
        Model {
            geometry: Tube {
                lathe: true
                segments: 48
                path: [[0, 0.3], [1.5, 0.05], [3.2, 0.5], [4.3, 1.6], [4.7, 3.0], [4.4, 4.5], [3.4, 5.6], [2.0, 6.1],
                    [0.9, 6.0], [0, 5.7]]
            }
            materials: PrincipledMaterial { baseColor: "#e0321f"; roughness: 0.25; specularAmount: 0.7 }
        }
        Repeater3D {
            model: 5
            delegate: Node {
                eulerRotation: Qt.vector3d(0, index * 72 + 10, 0)
                Model {
                    position: Qt.vector3d(0, 5.95, 0)
                    eulerRotation: Qt.vector3d(0, 0, -78)
                    scale: Qt.vector3d(1, 1, 0.22)
                    geometry: Tube {
                        lathe: true
                        segments: 16
                        path: [[0, 0], [0.4, 0.4], [0.45, 1.2], [0.25, 2.0], [0, 2.4]]
                    }
                    materials: PrincipledMaterial { baseColor: "#3f8a2a"; roughness: 0.6 }
                }
            }
        }
        Model {
            geometry: Tube {
                segments: 10
                path: [[0, 5.8, 0], [0.05, 6.6, 0], [0.3, 7.2, 0]]
                radii: [0.35, 0.25, 0.22]
            }
            materials: PrincipledMaterial { baseColor: "#4a7a28"; roughness: 0.6 }
        }
    }
}
