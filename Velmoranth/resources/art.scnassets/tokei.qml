import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A twin-bell alarm clock showing ten past ten.
Node {
    component Metal: PrincipledMaterial { baseColor: "#c9ced6"; metalness: 0.35; roughness: 0.28; specularAmount: 0.9 }
    component Ink: PrincipledMaterial { baseColor: "#22252b"; roughness: 0.4 }
    Node {
        position: Qt.vector3d(0, -0.8, 0)
        Model {
            eulerRotation: Qt.vector3d(90, 0, 0)
            geometry: Tube {
                lathe: true
                segments: 48
                path: [[0, -1.6], [4.6, -1.6], [5.0, -1.3], [5.1, 0], [5.0, 1.3], [4.6, 1.6], [4.3, 1.75],
                    [4.3, 1.6], [0, 1.6]]
            }
            materials: PrincipledMaterial { baseColor: "#2f8f83"; roughness: 0.3 }
        }
        Model {
            position: Qt.vector3d(0, 0, 1.62)
            eulerRotation: Qt.vector3d(90, 0, 0)
            scale: Qt.vector3d(0.086, 0.001, 0.086)
            source: "#Cylinder"
            materials: PrincipledMaterial { baseColor: "#fbf7ee"; roughness: 0.5 }
        }
        Repeater3D {
            model: 12
            delegate: Model {
                readonly property real angle: index * 30 * Math.PI / 180
                position: Qt.vector3d(3.55 * Math.sin(angle), 3.55 * Math.cos(angle), 1.7)
                eulerRotation: Qt.vector3d(0, 0, -index * 30)
                scale: index % 3 === 0 ? Qt.vector3d(0.0045, 0.011, 0.001) : Qt.vector3d(0.003, 0.006, 0.001)
                source: "#Cube"
                materials: Ink {}
            }
        }
        Model {
            position: Qt.vector3d(0, 0, 1.78)
            eulerRotation: Qt.vector3d(0, 0, 60)
            source: "#Cube"
            pivot: Qt.vector3d(0, -50, 0)
            scale: Qt.vector3d(0.0055, 0.024, 0.001)
            materials: Ink {}
        }
        Model {
            position: Qt.vector3d(0, 0, 1.84)
            eulerRotation: Qt.vector3d(0, 0, -60)
            source: "#Cube"
            pivot: Qt.vector3d(0, -50, 0)
            scale: Qt.vector3d(0.0045, 0.034, 0.001)
            materials: Ink {}
        }
        Model {
            position: Qt.vector3d(0, 0, 1.9)
            eulerRotation: Qt.vector3d(90, 0, 0)
            scale: Qt.vector3d(0.006, 0.002, 0.006)
            source: "#Cylinder"
            materials: Metal {}
        }
        Repeater3D {
            model: 2
            delegate: Node {
                readonly property real side: index ? 1 : -1
                position: Qt.vector3d(side * 3.0, 4.6, 0)
                eulerRotation: Qt.vector3d(0, 0, side * -32)
                Model {
                    geometry: Tube {
                        lathe: true
                        segments: 32
                        path: [[0, 0], [2.0, 0], [2.05, 0.3], [1.8, 1.3], [1.1, 2.0], [0, 2.2]]
                    }
                    materials: Metal {}
                }
                Model {
                    geometry: Tube {
                        segments: 8
                        path: [[0, -1.0, 0], [0, 0.1, 0]]
                        radii: [0.3, 0.3]
                    }
                    materials: Metal {}
                }
            }
        }
        Model {
            geometry: Tube {
                segments: 12
                smoothing: 6
                path: [[-2.0, 4.8, -0.6], [-1.2, 6.6, -0.6], [1.2, 6.6, -0.6], [2.0, 4.8, -0.6]]
                radii: [0.32]
            }
            materials: Metal {}
        }
        Repeater3D {
            model: 2
            delegate: Model {
                readonly property real side: index ? 1 : -1
                position: Qt.vector3d(side * 3.1, -4.0, 0)
                eulerRotation: Qt.vector3d(0, 0, side * 30)
                geometry: Tube {
                    segments: 12
                    path: [[0, 0, 0], [0, -1.9, 0]]
                    radii: [0.45, 0.3]
                }
                materials: Metal {}
            }
        }
    }
}
