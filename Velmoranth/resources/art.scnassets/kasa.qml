import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// An open umbrella of eight red panels on a wooden shaft with a crook handle.
Node {
    Node {
        position: Qt.vector3d(0, 0.2, 0)
        eulerRotation: Qt.vector3d(0, 0, 12)
        Model {
            geometry: Tube {
                lathe: true
                segments: 8
                smoothing: 3
                path: [[0, 6.4], [2.2, 6.0], [4.2, 4.8], [5.8, 3.0], [6.8, 1.0], [6.75, 0.95], [5.7, 2.9], [4.1, 4.7],
                    [2.1, 5.9], [0, 6.3]]
            }
            materials: PrincipledMaterial { baseColor: "#d8343f"; roughness: 0.55; cullMode: Material.NoCulling }
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 16
                path: [[0, 6.3], [0.3, 6.3], [0.3, 7.1], [0.18, 7.7], [0, 7.8]]
            }
            materials: PrincipledMaterial { baseColor: "#3a2a20"; roughness: 0.5 }
        }
        Model {
            geometry: Tube {
                segments: 12
                smoothing: 6
                path: [[0, 6.3, 0], [0, 0, 0], [0, -5.6, 0], [0.1, -6.6, 0], [0.8, -7.3, 0], [1.6, -7.0, 0],
                    [1.9, -6.2, 0]]
                radii: [0.17, 0.17, 0.2, 0.32, 0.32, 0.32, 0.3]
            }
            materials: PrincipledMaterial { baseColor: "#8b5a2b"; roughness: 0.45 }
        }
    }
}
