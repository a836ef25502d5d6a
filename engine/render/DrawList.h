#pragma once
// Records the draws of one frame aimed at one target, then draws them all at
// once split into horizontal bands, each band on one of the raster threads.
// Every band draws every recorded item in order, clipped to its rows, and a
// pixel's value never depends on the band it falls in, so the picture is the
// same for any number of threads.
//
// While a list records, DrawQuad and ClearTarget on its target queue their
// work here instead of drawing (everything that needs game state — layout,
// text shaping, texture premultiplying — still happens on the calling thread
// at that moment). The worker threads only read the prepared quads and write
// the target's pixels. Textures drawn must stay alive and unchanged until the
// list finishes.
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

namespace engine {

class DrawList {
public:
    // Starts recording draws aimed at `target` on this thread.
    explicit DrawList(Texture& target);
    // Finishes the list when it has not been finished yet.
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Draws everything recorded and stops recording.
    void Finish();

    void AddQuad(const Affine2& toScreen, Rect local, const QuadPaint& paint, PixelRect clip);
    void AddFill(Color32 c);
    // Items waiting to be drawn.
    size_t size() const { return ops_.size(); }

    // The list recording for `target` on this thread, or null.
    static DrawList* RecordingFor(const Texture& target);

    struct Op {
        bool fill = false;
        Color32 colour;
        PreparedQuad quad;
    };

private:
    // Draws the items recorded so far and empties the list (recording goes on).
    void Flush();

    Texture& target_;
    std::vector<Op> ops_;
    DrawList* previous_ = nullptr;
    bool recording_ = true;
};

}  // namespace engine
