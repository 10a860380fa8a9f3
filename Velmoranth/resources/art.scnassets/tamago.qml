import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A brown hen's egg standing in a blue egg cup.
Node {
    Node {
        position: Qt.vector3d(0, -5.2, 0)
        Model {
            geometry: Tube {
                lathe: true
                segments: 48
                path: [[0, 0], [1.9, 0.05], [2.4, 0.4], [2.2, 0.9], [1.2, 1.6], [1.0, 2.6], [1.6, 3.4], [2.6, 4.0],
                    [3.0, 4.9], [3.05, 5.2], [2.7, 5.25], [2.5, 4.6]]
            }
            materials: PrincipledMaterial { baseColor: "#3f7fc4"; roughness: 0.2 }
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 48
                path: [[0, 3.5], [1.2, 3.62], [2.2, 4.2], [2.8, 5.3], [3.05, 6.6], [2.95, 8.0], [2.5, 9.4], [1.7, 10.4],
                    [0.8, 10.9], [0, 11.0]]
            }
            materials: PrincipledMaterial { baseColor: "#e9c6a0"; roughness: 0.6 }
        }
    }
}
