#pragma once

#include "engine/engine.h"

/// Scales an object, once, in proportion to what the camera sees of the play plane.
class ScreenArea final : public Component {
public:
    /// The object's scale for each world unit in view.
    static constexpr Vec2 scalePerUnit{3.21F, 3.3F};

    Ref<Object> plane;

private:
    struct Bounds {
        Vec2 lowerLeft, upperRight;
    };

    void onStart() override {
        _camera = mainCamera();
        screenWidth = engine::canvasSize.x;
        screenHeight = engine::canvasSize.y;
        const Bounds view = bound3D(-_camera->object().position().z);
        plane->setLocalScale({(view.upperRight - view.lowerLeft) * scalePerUnit, 1});
    }

    Bounds bound3D(float z) const { return {screenTo3D(0, 0, z), screenTo3D(screenWidth, screenHeight, z)}; }
    Vec3 screenTo3D(float x2, float y2, float z) const { return _camera->screenToWorld({x2, y2, z}); }

    Ref<engine::Camera> _camera;
    float screenWidth = 0;
    float screenHeight = 0;
};
