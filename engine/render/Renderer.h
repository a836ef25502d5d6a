#pragma once
// Draws the loaded scenes: each enabled camera in depth order clears (by its
// clear flags) and draws its sprites and camera/world canvases sorted by
// sorting layer, then order in layer, then hierarchy order; overlay canvases
// follow on top, sorted the same way. The same code draws headless frames and
// the window's frames (the window uploads the finished frame). A frame's draws
// are gathered on the calling thread and then rasterised in horizontal bands
// on the raster threads (see DrawList); the picture is the same for any count.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class BatchSource;
class Camera;
class SpriteRenderer;

struct DrawBatch {
    int layer = 0;
    int order = 0;
    int hierarchy = 0;
    SpriteRenderer* sprite = nullptr;  // one of these two
    BatchSource* batch = nullptr;      // a canvas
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
    // Draws a frame into `target` (screen-sized targets give the screen's
    // picture). With a history only the rows that changed since the history's
    // last frame are drawn (the picture is the same).
    void Render(Texture& target, DrawHistory* history = nullptr) const;
    // Draws one camera's pass only (off-screen targets of any size).
    void RenderCamera(Camera* camera, Texture& target) const;
    // Draws into the renderer's own frame, sized to the screen, and returns
    // it. Only the rows whose draws changed since the last call are drawn.
    const Texture& RenderFrame();
    const Texture& frame() const { return frame_; }
    // Rows the last RenderFrame redrew (y up, merged, bottom first): empty
    // when the frame came out as before.
    const std::vector<RowSpan>& changedRows() const { return history_.changed; }
    // The next RenderFrame draws everything.
    void ForgetFrame() { history_.Clear(); }
    // Renders a frame and saves it (PNG, or JPEG for .jpg/.jpeg).
    bool SaveFrame(const std::string& file);

    // Draws on top of everything of a full frame (after the overlay
    // canvases), as the immediate-mode overlay does; null removes it. The
    // painter draws with DrawQuad and keeps its textures alive until the
    // frame is finished.
    using TopPainter = std::function<void(Texture& target)>;
    void SetTopPainter(TopPainter painter) { topPainter_ = std::move(painter); }

private:
    void DrawBatchItem(const DrawBatch& b, Camera* cam, Texture& target) const;
    Texture frame_;
    DrawHistory history_;
    TopPainter topPainter_;
};

}  // namespace engine
