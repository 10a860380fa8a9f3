import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A strawberry shortcake: sponge and cream in layers, piped cream and
// strawberries around the top.
Node {
    component Cream: PrincipledMaterial { baseColor: "#fffaf0"; roughness: 0.55 }
    component Sponge: PrincipledMaterial { baseColor: "#f1cf7e"; roughness: 0.85 }
    component Berry: PrincipledMaterial { baseColor: "#d8202f"; roughness: 0.3; specularAmount: 0.7 }
    Node {
        position: Qt.vector3d(0, -3.4, 0)
        Model {
            geometry: Tube {
                lathe: true
                segments: 56
                path: [[0, 0], [6.0, 0], [6.0, 0.35], [0, 0.35]]
            }
            materials: PrincipledMaterial { baseColor: "#d7dde6"; roughness: 0.35 }
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 56
                path: [[0, 0.35], [5.0, 0.35], [5.0, 2.1], [0, 2.1]]
            }
            materials: Sponge {}
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 56
                path: [[0, 2.1], [5.05, 2.1], [5.05, 2.8], [0, 2.8]]
            }
            materials: Cream {}
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 56
                path: [[0, 2.8], [5.0, 2.8], [5.0, 4.4], [0, 4.4]]
            }
            materials: Sponge {}
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 56
                path: [[0, 4.4], [5.1, 4.4], [5.15, 5.3], [4.9, 5.6], [0, 5.65]]
            }
            materials: Cream {}
        }
        Repeater3D {
            model: 8
            delegate: Node {
                eulerRotation: Qt.vector3d(0, index * 45, 0)
                Model {
                    position: Qt.vector3d(4.1, 5.5, 0)
                    geometry: Tube {
                        lathe: true
                        segments: 10
                        path: [[0, 0], [0.7, 0.1], [0.6, 0.6], [0.25, 1.0], [0, 1.3]]
                    }
                    materials: Cream {}
                }
                Model {
                    position: Qt.vector3d(2.9, 5.55, 0)
                    eulerRotation: Qt.vector3d(0, 0, 12)
                    geometry: Tube {
                        lathe: true
                        segments: 24
                        path: [[0, 0], [0.55, 0.1], [0.8, 0.6], [0.75, 1.2], [0.45, 1.8], [0, 2.15]]
                    }
                    materials: Berry {}
                }
                Model {
                    position: Qt.vector3d(2.9, 5.6, 0)
                    eulerRotation: Qt.vector3d(0, 0, 12)
                    scale: Qt.vector3d(0.013, 0.0015, 0.013)
                    source: "#Cylinder"
                    materials: PrincipledMaterial { baseColor: "#3f8a2a"; roughness: 0.6 }
                }
            }
        }
    }
}
