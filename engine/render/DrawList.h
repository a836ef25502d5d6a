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
//
// A list given a DrawHistory redraws only what changed: it compares its items
// with the ones the history kept from the last list for the same target and
// draws only the rows that any differing item touches (old or new), merged
// into a few bands. Every other row would come out the same, since the items
// touching it are the same in the same order; so the picture is the same as
// a full redraw. It falls back to a full redraw when the target changed size
// or was drawn into by anything else since, or the list does not start with
// a fill covering every pixel.
#include <cstdint>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

namespace engine {

// Rows y0 <= y < y1 (y up).
struct RowSpan {
    int y0 = 0, y1 = 0;
    bool operator==(const RowSpan&) const = default;
};

struct DrawHistory;

class DrawList {
public:
    // Starts recording draws aimed at `target` on this thread; with a
    // history, finishing redraws only the rows that changed since its last list.
    explicit DrawList(Texture& target, DrawHistory* history = nullptr);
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
        const Texture* texture = nullptr;  // the texture sampled, and the picture it held
        uint64_t textureVersion = 0;
        PreparedQuad quad;
        // Draws the same pixels as `o` wherever it is drawn.
        bool Same(const Op& o) const;
    };

private:
    // Draws the items recorded so far and empties the list (recording goes on).
    void Flush();
    // Draws the recorded items into the given rows.
    void DrawSpans(const std::vector<RowSpan>& spans);

    Texture& target_;
    std::vector<Op> ops_;
    DrawList* previous_ = nullptr;
    DrawHistory* history_ = nullptr;
    bool recording_ = true;
    bool flushed_ = false;  // drawn in parts already: a partial redraw cannot follow
};

// What the last list with this history drew, kept for the next one.
struct DrawHistory {
    std::vector<DrawList::Op> ops;
    uint64_t targetVersion = 0;  // the target's version right after that list
    int width = 0, height = 0;
    bool valid = false;
    // Rows the last list redrew, bottom first, merged; empty when it drew nothing.
    std::vector<RowSpan> changed;
    // Forgets the last list: the next one draws in full.
    void Clear() {
        valid = false;
        ops.clear();
        changed.clear();
    }
};

// The rows any item of `before` or `now` that does not appear in the other
// (matched in order) touches, merged into few spans, for a `height`-row target.
std::vector<RowSpan> ChangedRows(const std::vector<DrawList::Op>& before, const std::vector<DrawList::Op>& now,
                                 int height);

}  // namespace engine
