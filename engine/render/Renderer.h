#pragma once
// Draws the loaded scenes: each enabled camera in depth order clears (by its
// clear flags) and draws its sprites and camera/world canvases sorted by
// sorting layer, then order in layer, then hierarchy order; overlay canvases
// follow on top, sorted the same way. The same code draws headless frames and
// the window's frames (the window uploads the finished frame). A frame's draws
// are gathered on the calling thread and then rasterised in horizontal bands
// on the raster threads (see DrawList); the picture is the same for any count.
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Canvas;
class SpriteRenderer;

struct DrawBatch {
    int layer = 0;
    int order = 0;
    int hierarchy = 0;
    SpriteRenderer* sprite = nullptr;  // one of these two
    Canvas* canvas = nullptr;
};

struct FramePlan {
    struct CameraPass {
        Camera* camera = nullptr;
        std::vector<DrawBatch> items;  // in drawing order
    };
    std::vector<CameraPass> passes;    // in drawing order
    std::vector<DrawBatch> overlays;   // in drawing order, over every camera
};

class Renderer {
public:
    static Renderer& Get();

    // What a frame draws now, in order.
    FramePlan BuildPlan() const;
    // Draws a frame into `target` (screen-sized targets give the screen's picture).
    void Render(Texture& target) const;
    // Draws one camera's pass only (off-screen targets of any size).
    void RenderCamera(Camera* camera, Texture& target) const;
    // Draws into the renderer's own frame, sized to the screen, and returns it.
    const Texture& RenderFrame();
    const Texture& frame() const { return frame_; }
    // Renders a frame and saves it (PNG, or JPEG for .jpg/.jpeg).
    bool SaveFrame(const std::string& file);

private:
    void DrawBatchItem(const DrawBatch& b, Camera* cam, Texture& target) const;
    Texture frame_;
};

}  // namespace engine
