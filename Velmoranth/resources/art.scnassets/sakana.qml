import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A plump blue fish with a forked tail, fins and round eyes.
Node {
    component Fin: PrincipledMaterial { baseColor: "#f0a03c"; roughness: 0.5; cullMode: Material.NoCulling }
    Node {
        eulerRotation: Qt.vector3d(0, -40, 0)
        Model {
            eulerRotation: Qt.vector3d(0, 0, -90)
            scale: Qt.vector3d(1, 1, 0.55)
            geometry: Tube {
                lathe: true
                segments: 40
                path: [[0, -6.0], [1.6, -5.2], [3.1, -3.4], [3.6, -1.0], [3.2, 1.8], [2.1, 4.0], [1.0, 5.3], [0.7, 5.8],
                    [0, 5.9]]
            }
            materials: PrincipledMaterial { baseColor: "#3f86c8"; roughness: 0.3; specularAmount: 0.8 }
        }
        Model {
            position: Qt.vector3d(5.4, 0, 0)
            eulerRotation: Qt.vector3d(0, 0, -90)
            scale: Qt.vector3d(1, 1, 0.12)
            geometry: Tube {
                lathe: true
                segments: 6
                smoothing: 2
                path: [[0, 0], [1.4, 1.3], [3.2, 3.2], [2.0, 2.8], [0, 2.6]]
            }
            materials: Fin {}
        }
        Model {
            position: Qt.vector3d(0.4, 2.6, 0)
            eulerRotation: Qt.vector3d(0, 0, -62)
            scale: Qt.vector3d(1, 1, 0.12)
            geometry: Tube {
                lathe: true
                segments: 16
                path: [[0, 0], [1.4, 0.8], [1.3, 2.4], [0.4, 3.6], [0, 3.8]]
            }
            materials: Fin {}
        }
        Repeater3D {
            model: 2
            delegate: Model {
                position: Qt.vector3d(-2.4, -0.9, index ? 1.7 : -1.7)
                eulerRotation: Qt.vector3d(index ? 20 : -20, 0, -120)
                scale: Qt.vector3d(1, 1, 0.12)
                geometry: Tube {
                    lathe: true
                    segments: 12
                    path: [[0, 0], [0.6, 0.5], [0.6, 1.4], [0, 2.0]]
                }
                materials: Fin {}
            }
        }
        Repeater3D {
            model: 2
            delegate: Node {
                position: Qt.vector3d(-4.0, 0.7, index ? 1.35 : -1.35)
                Model {
                    source: "#Sphere"
                    scale: Qt.vector3d(0.0125, 0.0125, 0.006)
                    materials: PrincipledMaterial { baseColor: "#ffffff"; roughness: 0.2 }
                }
                Model {
                    source: "#Sphere"
                    position: Qt.vector3d(-0.1, 0, index ? 0.22 : -0.22)
                    scale: Qt.vector3d(0.007, 0.007, 0.004)
                    materials: PrincipledMaterial { baseColor: "#111318"; roughness: 0.1 }
                }
            }
        }
    }
}
