#pragma once
// The root of a UI tree. An overlay canvas covers the screen in pixels; a
// camera canvas is placed in front of its camera and drawn with it (sorting
// together with sprites by sorting layer and order); a world canvas keeps its
// own transform in the world. A root canvas sizes its rectangle to the screen
// divided by its scale factor (from a CanvasScaler on the same object).
// A canvas under another canvas is part of its parent unless it overrides
// sorting, in which case it draws as a batch of its own with its own layer and
// order.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/BatchSource.h"
#include "engine/render/Raster.h"

namespace engine {

class Camera;
class RectTransform;

class Canvas : public Component, public BatchSource {
    ENGINE_COMPONENT(Canvas)
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode m);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void set_worldCamera(Camera* c);
    float planeDistance() const { return planeDistance_; }
    void set_planeDistance(float d);

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    int sortingLayerIndex() const;
    bool isRootCanvas() const;
    // The outermost enabled canvas above (this one when it is a root).
    Canvas* rootCanvas();
    // Draws as its own batch: a root, or a nested canvas overriding sorting.
    bool isBatchRoot() const { return isRootCanvas() || overrideSorting; }
    // Screen pixels per canvas unit for screen-space canvases (from the scaler).
    float scaleFactor() const;
    // The camera that draws this canvas's batch; null for overlay drawing
    // (overlay canvases and camera canvases without a camera).
    Camera* renderCamera() const override;
    bool drawsAsOverlay() const override;
    // Canvas units to screen pixels for the canvas's world space.
    Affine2 worldToScreen() const;

    // Sizes and places a root canvas from the screen and its scaler.
    void Refresh();
    // Every loaded root canvas.
    static void RefreshAll();

    // Drawing as a batch among the sprites.
    bool drawsAsBatch() const override { return isBatchRoot(); }
    int batchSortingLayer() const override { return sortingLayerIndex(); }
    int batchSortingOrder() const override { return sortingOrder; }
    void DrawBatch(Texture& target) override;

    void Awake() override;
    void OnEnable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
};

}  // namespace engine
