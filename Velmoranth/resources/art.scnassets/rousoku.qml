import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A lit candle in a brass holder.
Node {
    Node {
        position: Qt.vector3d(0, -6.0, 0)
        Model {
            geometry: Tube {
                lathe: true
                segments: 40
                path: [[0, 0], [3.4, 0.05], [4.0, 0.35], [4.05, 0.7], [3.7, 0.85], [1.6, 1.0], [1.45, 1.6], [1.8, 1.9],
                    [1.8, 2.2], [1.2, 2.3], [0, 2.3]]
            }
            materials: PrincipledMaterial { baseColor: "#c99a3d"; metalness: 0.85; roughness: 0.3 }
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 40
                path: [[0, 2.2], [1.1, 2.2], [1.1, 9.6], [1.05, 9.85], [0.8, 9.95], [0, 9.9]]
            }
            materials: PrincipledMaterial { baseColor: "#f6efdf"; roughness: 0.65 }
        }
        Model {
            geometry: Tube {
                segments: 8
                path: [[0, 9.8, 0], [0.02, 10.4, 0], [0.08, 10.7, 0]]
                radii: [0.09, 0.08, 0.06]
            }
            materials: PrincipledMaterial { baseColor: "#241a12"; roughness: 0.9 }
        }
        Model {
            position: Qt.vector3d(0.05, 10.25, 0)
            geometry: Tube {
                lathe: true
                segments: 24
                path: [[0, 0], [0.35, 0.15], [0.55, 0.7], [0.45, 1.5], [0.2, 2.3], [0, 2.8]]
            }
            materials: PrincipledMaterial {
                baseColor: "#ffd25a"
                emissiveFactor: Qt.vector3d(1.0, 0.72, 0.25)
                lighting: PrincipledMaterial.NoLighting
            }
        }
        PointLight {
            position: Qt.vector3d(0, 11.2, 0)
            color: "#ffb75e"
            brightness: 0.6
            quadraticFade: 0.02
        }
    }
}
