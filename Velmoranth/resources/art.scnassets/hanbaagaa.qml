import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A hamburger: sesame bun, lettuce, tomato, cheese and a grilled patty.
Node {
    Node {
        position: Qt.vector3d(0, -3.6, 0)
        Model {
            geometry: Tube {
                lathe: true
                segments: 48
                path: [[0, 0], [3.8, 0.05], [4.6, 0.5], [4.75, 1.3], [4.5, 1.75], [0, 1.8]]
            }
            materials: PrincipledMaterial { baseColor: "#d79a4e"; roughness: 0.7 }
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 48
                path: [[0, 1.75], [4.7, 1.75], [5.0, 2.2], [4.9, 2.8], [4.5, 3.0], [0, 3.05]]
            }
            materials: PrincipledMaterial { baseColor: "#5a3220"; roughness: 0.85 }
        }
        Model {
            position: Qt.vector3d(0, 3.1, 0)
            eulerRotation: Qt.vector3d(0, 45, 0)
            scale: Qt.vector3d(0.092, 0.003, 0.092)
            source: "#Cube"
            materials: PrincipledMaterial { baseColor: "#f5b82e"; roughness: 0.5 }
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 40
                path: [[0, 3.2], [4.2, 3.2], [4.3, 3.55], [0, 3.6]]
            }
            materials: PrincipledMaterial { baseColor: "#d9352a"; roughness: 0.4 }
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 11
                smoothing: 2
                path: [[0, 3.6], [4.6, 3.55], [5.35, 3.35], [5.3, 3.75], [4.6, 3.95], [0, 4.0]]
            }
            materials: PrincipledMaterial { baseColor: "#6cb33f"; roughness: 0.6 }
        }
        Model {
            geometry: Tube {
                lathe: true
                segments: 48
                path: [[0, 3.95], [4.5, 3.95], [4.85, 4.5], [4.7, 5.8], [3.9, 7.0], [2.4, 7.7], [0, 7.95]]
            }
            materials: PrincipledMaterial { baseColor: "#d2893c"; roughness: 0.55 }
        }
        Repeater3D {
            model: 14
            delegate: Model {
                readonly property real around: index * 137.5
                readonly property real out: 1.0 + (index % 4) * 0.75
                position: Qt.vector3d(out * Math.cos(around * Math.PI / 180), 7.9 - out * out * 0.06,
                                      out * Math.sin(around * Math.PI / 180))
                eulerRotation: Qt.vector3d(0, around, 20)
                scale: Qt.vector3d(0.005, 0.0025, 0.0028)
                source: "#Sphere"
                materials: PrincipledMaterial { baseColor: "#f7ecd0"; roughness: 0.5 }
            }
        }
    }
}
