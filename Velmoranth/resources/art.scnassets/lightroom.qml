import QtQuick
import QtQuick3D

// The room every word's model is shown in: a warm key light from above on
// the left, a cool fill from the right, a rim from behind, a round stage the
// model stands on, the camera, and the place the model goes.
Node {
    DirectionalLight {
        objectName: "key"
        eulerRotation: Qt.vector3d(-42, -38, 0)
        color: "#fff6ea"
        ambientColor: "#3a3d48"
        brightness: 1.15
        castsShadow: true
        shadowFactor: 28
        shadowMapQuality: Light.ShadowMapQualityHigh
        shadowFilter: 12
    }
    DirectionalLight {
        objectName: "fill"
        eulerRotation: Qt.vector3d(-12, 65, 0)
        color: "#dde8ff"
        brightness: 0.45
    }
    DirectionalLight {
        objectName: "rim"
        eulerRotation: Qt.vector3d(-20, 175, 0)
        color: "#ffffff"
        brightness: 0.5
    }
    Node {
        objectName: "floor"
        Model {
            source: "#Cylinder"
            position: Qt.vector3d(0, -0.6, 0)
            scale: Qt.vector3d(0.021, 0.012, 0.021)
            receivesShadows: true
            castsShadows: false
            materials: PrincipledMaterial {
                baseColor: "#f4f1ec"
                roughness: 0.9
                opacity: 0.55
            }
        }
    }
    OrthographicCamera {
        objectName: "camera"
        // A little above the model, looking down on it.
        position: Qt.vector3d(0, 33, 146)
        clipNear: 1
        clipFar: 600
    }
    Node {
        objectName: "placeholder"
    }
}
