import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A round pink piglet: snout, floppy ears, short legs and a curly tail.
Node {
    component Pink: PrincipledMaterial { baseColor: "#f3a7b5"; roughness: 0.6 }
    component Dark: PrincipledMaterial { baseColor: "#2b1b1e"; roughness: 0.3 }
    Node {
        position: Qt.vector3d(0, -0.6, 0)
        eulerRotation: Qt.vector3d(0, -25, 0)
        Model {
            source: "#Sphere"
            scale: Qt.vector3d(0.1, 0.085, 0.13)
            materials: Pink {}
        }
        Model {
            source: "#Sphere"
            position: Qt.vector3d(0, 1.6, 5.6)
            scale: Qt.vector3d(0.074, 0.07, 0.068)
            materials: Pink {}
        }
        Model {
            position: Qt.vector3d(0, 1.2, 8.6)
            eulerRotation: Qt.vector3d(90, 0, 0)
            geometry: Tube {
                lathe: true
                segments: 32
                path: [[0, -1.4], [1.15, -1.4], [1.35, -0.6], [1.3, 0.3], [1.1, 0.45], [0, 0.5]]
            }
            materials: PrincipledMaterial { baseColor: "#ee8fa1"; roughness: 0.55 }
        }
        Repeater3D {
            model: 2
            delegate: Model {
                source: "#Sphere"
                position: Qt.vector3d(index ? 0.45 : -0.45, 1.25, 9.1)
                scale: Qt.vector3d(0.0032, 0.0048, 0.002)
                materials: Dark {}
            }
        }
        Repeater3D {
            model: 2
            delegate: Model {
                source: "#Sphere"
                position: Qt.vector3d(index ? 1.55 : -1.55, 2.75, 8.5)
                scale: Qt.vector3d(0.0055, 0.0065, 0.004)
                materials: Dark {}
            }
        }
        Repeater3D {
            model: 2
            delegate: Model {
                readonly property real side: index ? 1 : -1
                position: Qt.vector3d(side * 2.5, 4.6, 5.0)
                eulerRotation: Qt.vector3d(-30, side * -10, side * -38)
                scale: Qt.vector3d(1, 1, 0.25)
                geometry: Tube {
                    lathe: true
                    segments: 16
                    path: [[0, 0], [1.3, 0.2], [1.5, 1.0], [1.0, 1.9], [0, 2.5]]
                }
                materials: Pink {}
            }
        }
        Repeater3D {
            model: 4
            delegate: Model {
                position: Qt.vector3d(index % 2 ? 2.6 : -2.6, -6.2, index < 2 ? 3.6 : -3.6)
                geometry: Tube {
                    lathe: true
                    segments: 20
                    path: [[0, 0], [1.05, 0], [1.15, 0.4], [1.2, 3.0], [1.1, 4.6], [0, 4.8]]
                }
                materials: Pink {}
            }
        }
        Repeater3D {
            model: 4
            delegate: Model {
                position: Qt.vector3d(index % 2 ? 2.6 : -2.6, -6.2, index < 2 ? 3.6 : -3.6)
                geometry: Tube {
                    lathe: true
                    segments: 20
                    path: [[0, -0.05], [1.1, -0.05], [1.15, 0.5], [0, 0.55]]
                }
                materials: PrincipledMaterial { baseColor: "#7a4f4f"; roughness: 0.5 }
            }
        }
        Model {
            geometry: Tube {
                segments: 10
                smoothing: 5
                path: [[0, 1.5, -6.2], [0, 2.2, -7.2], [0.8, 2.9, -7.4], [0.9, 2.2, -6.9], [0.1, 2.3, -7.0],
                    [0.2, 3.4, -7.6]]
                radii: [0.4, 0.35, 0.3, 0.28, 0.25, 0.15]
            }
            materials: Pink {}
        }
    }
}
