import QtQuick
import QtQuick3D
import Velmoranth.Shapes

// A red apple with its stalk and a leaf.
Node {
  Node {
    y: -4.8
    Model {
        geometry: Tube {
            lathe: true
            segments: 48
            path: [[0, 0.7], [1.2, 0.25], [2.6, 0.3], [3.8, 0.9], [4.7, 2.2], [5.0, 3.8], [4.8, 5.4], [4.2, 6.8],
                [3.2, 7.8], [2.0, 8.1], [1.0, 7.7], [0.35, 7.1], [0, 6.9]]
        }
        materials: PrincipledMaterial {
            baseColor: "#c41e2a"
            roughness: 0.32
            specularAmount: 0.6
        }
    }
    Model {
        geometry: Tube {
            path: [[0, 6.8, 0], [0.1, 8.0, 0], [0.45, 9.1, 0.1], [0.9, 9.7, 0.2]]
            radii: [0.24, 0.2, 0.17, 0.15]
            segments: 12
        }
        materials: PrincipledMaterial { baseColor: "#6b4424"; roughness: 0.8 }
    }
    Model {
        position: Qt.vector3d(0.35, 8.9, 0.05)
        eulerRotation: Qt.vector3d(0, 10, -62)
        scale: Qt.vector3d(1, 1, 0.18)
        geometry: Tube {
            lathe: true
            segments: 24
            path: [[0, 0], [0.55, 0.45], [0.85, 1.3], [0.7, 2.3], [0.3, 3.0], [0, 3.3]]
        }
        materials: PrincipledMaterial { baseColor: "#4f9a2e"; roughness: 0.55 }
    }
  }
}
