import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A ripe banana lying on its back, with its stalk and a dark tip.
Node {
    Node {
        position: Qt.vector3d(0, -1.5, 0)
        // Turned back so that the page's own turn shows it from the side.
        eulerRotation: Qt.vector3d(0, -40, 0)
        Model {
            geometry: Tube {
                segments: 7
                smoothing: 6
                path: [[-7.2, 4.2, 0], [-5.6, 1.6, 0], [-3.0, 0.1, 0], [0, -0.4, 0], [3.0, 0.1, 0], [5.6, 1.6, 0],
                    [7.0, 3.6, 0]]
                radii: [0.45, 1.15, 1.45, 1.55, 1.45, 1.1, 0.45]
            }
            materials: PrincipledMaterial {
                baseColor: "#f2c930"
                roughness: 0.45
            }
        }
        Model {
            geometry: Tube {
                segments: 10
                path: [[6.9, 3.4, 0], [7.4, 4.3, 0], [7.7, 5.4, 0], [7.75, 5.9, 0]]
                radii: [0.5, 0.42, 0.38, 0.4]
            }
            materials: PrincipledMaterial { baseColor: "#8a7a2c"; roughness: 0.7 }
        }
        Model {
            geometry: Tube {
                segments: 10
                path: [[-7.0, 3.9, 0], [-7.35, 4.5, 0], [-7.45, 4.75, 0]]
                radii: [0.45, 0.3, 0.05]
            }
            materials: PrincipledMaterial { baseColor: "#3b2a17"; roughness: 0.8 }
        }
    }
}
