#pragma once
// An orthographic camera looking along +z from its object's position. It sees
// 2 x orthographicSize world units from bottom to top and aspect times that
// across. Screen points are pixels with the origin at the bottom left, y up;
// their z is the distance in front of the camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Raster.h"

namespace engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    enum class ClearFlags { SolidColor = 0, DepthOnly = 1, Nothing = 2 };

    float orthographicSize = 5;
    bool orthographic = true;  // only orthographic projection is drawn
    Color backgroundColor = Color::Bytes(49, 77, 121);
    ClearFlags clearFlags = ClearFlags::SolidColor;
    float depth = 0;           // cameras draw in increasing depth
    int cullingMask = -1;      // bit per object layer
    float nearClipPlane = 0.3f, farClipPlane = 1000;

    // The screen by default; set while drawing into a target of another size.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Overrides the pixel size (off-screen targets); 0 returns to the screen.
    void SetTargetSize(int w, int h);

    // World units covered: (2 x aspect x size, 2 x size).
    Vec2 worldSize() const { return {2 * orthographicSize * aspect(), 2 * orthographicSize}; }
    float pixelsPerWorldUnit() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // World x/y to screen pixels as an affine map.
    Affine2 worldToScreen() const;
    bool SeesLayer(int layer) const { return layer < 0 || layer > 31 || (cullingMask >> layer) & 1; }

    // The enabled camera on an active object tagged "MainCamera", else the
    // first enabled camera, else null.
    static Camera* main();
    // Enabled cameras on active objects, by depth.
    static std::vector<Camera*> allCameras();

    void VisitFields(FieldVisitor& v) override;
    // The first camera to wake routes screen taps on 2D colliders through
    // whichever camera is the main one at the time of the tap.
    void OnEnable() override;

private:
    int targetW_ = 0, targetH_ = 0;
};

}  // namespace engine
