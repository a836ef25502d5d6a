#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/RasterThreads.h"

namespace engine {

namespace {

// The innermost list recording on this thread; each links to the one it started inside.
thread_local DrawList* t_recording = nullptr;
// The item buffer of the last finished list, handed to the next so frames allocate nothing.
thread_local std::vector<DrawList::Op> t_spare;

// Frames smaller than this draw on the calling thread alone: waking the
// threads would cost more than it saves.
constexpr long kMinPixelsForThreads = 160 * 160;
// Band height: small enough to share the work evenly, large enough that the
// per-band cost of looking at every item stays small.
constexpr int kBandRows = 32;

}  // namespace

DrawList::DrawList(Texture& target) : target_(target), previous_(t_recording) {
    ops_.swap(t_spare);
    ops_.clear();
    t_recording = this;
}

DrawList::~DrawList() { Finish(); }

DrawList* DrawList::RecordingFor(const Texture& target) {
    for (DrawList* l = t_recording; l; l = l->previous_)
        if (&l->target_ == &target) return l;
    return nullptr;
}

void DrawList::AddQuad(const Affine2& toScreen, Rect local, const QuadPaint& paint, PixelRect clip) {
    if (paint.texture == &target_) {
        // Drawing the target into itself reads what was drawn so far.
        Flush();
        PreparedQuad q;
        if (PrepareQuad(target_.width(), target_.height(), toScreen, local, paint, clip, q))
            DrawPreparedRows(q, target_.row(0), target_.width(), target_.height(), q.box.y0, q.box.y1);
        return;
    }
    Op op;
    if (!PrepareQuad(target_.width(), target_.height(), toScreen, local, paint, clip, op.quad)) return;
    ops_.push_back(op);
}

void DrawList::AddFill(Color32 c) {
    // A fill covers every pixel: nothing drawn before it can show.
    ops_.clear();
    Op op;
    op.fill = true;
    op.colour = c;
    ops_.push_back(op);
}

void DrawList::Flush() {
    if (ops_.empty()) return;
    const int W = target_.width(), H = target_.height();
    uint8_t* pixels = target_.row(0);  // counts as the change, here on the owning thread
    auto drawRows = [&](int y0, int y1) {
        for (const Op& op : ops_) {
            if (op.fill) FillRows(pixels, W, H, op.colour, y0, y1);
            else DrawPreparedRows(op.quad, pixels, W, H, y0, y1);
        }
    };
    const int threads = RasterThreads::Count();
    if (threads <= 1 || static_cast<long>(W) * H < kMinPixelsForThreads || H < 2 * kBandRows) {
        drawRows(0, H);
    } else {
        const int bands = (H + kBandRows - 1) / kBandRows;
        RasterThreads::Run(bands, [&](int b) { drawRows(b * kBandRows, std::min(H, (b + 1) * kBandRows)); });
    }
    ops_.clear();
}

void DrawList::Finish() {
    if (!recording_) return;
    Flush();
    recording_ = false;
    if (ops_.capacity() > t_spare.capacity()) ops_.swap(t_spare);
    // Unlink, even when lists finish out of order.
    for (DrawList** l = &t_recording; *l; l = &(*l)->previous_)
        if (*l == this) {
            *l = previous_;
            break;
        }
}

}  // namespace engine
