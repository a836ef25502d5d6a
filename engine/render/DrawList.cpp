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
// Changed spans closer than this are redrawn as one: every span costs a pass
// over the items.
constexpr int kMergeGapRows = 24;

void AddSpan(std::vector<RowSpan>& spans, const DrawList::Op& op, int height) {
    if (op.fill) spans.push_back({0, height});
    else spans.push_back({op.quad.box.y0, op.quad.box.y1});
}

}  // namespace

bool DrawList::Op::Same(const Op& o) const {
    if (fill != o.fill) return false;
    if (fill) return colour == o.colour;
    return texture == o.texture && textureVersion == o.textureVersion && quad.Same(o.quad);
}

std::vector<RowSpan> ChangedRows(const std::vector<DrawList::Op>& before, const std::vector<DrawList::Op>& now,
                                 int height) {
    std::vector<RowSpan> spans;
    const size_t n = before.size(), m = now.size();
    if (n == m) {
        for (size_t i = 0; i < n; ++i)
            if (!before[i].Same(now[i])) {
                AddSpan(spans, before[i], height);
                AddSpan(spans, now[i], height);
            }
    } else {
        // Items came or went: what lies between the common start and the
        // common end changed.
        size_t p = 0;
        while (p < n && p < m && before[p].Same(now[p])) ++p;
        size_t s = 0;
        while (s < n - p && s < m - p && before[n - 1 - s].Same(now[m - 1 - s])) ++s;
        for (size_t i = p; i < n - s; ++i) AddSpan(spans, before[i], height);
        for (size_t i = p; i < m - s; ++i) AddSpan(spans, now[i], height);
    }
    for (auto& r : spans) {
        r.y0 = std::clamp(r.y0, 0, height);
        r.y1 = std::clamp(r.y1, 0, height);
    }
    spans.erase(std::remove_if(spans.begin(), spans.end(), [](const RowSpan& r) { return r.y1 <= r.y0; }),
                spans.end());
    std::sort(spans.begin(), spans.end(), [](const RowSpan& a, const RowSpan& b) { return a.y0 < b.y0; });
    std::vector<RowSpan> merged;
    for (const RowSpan& r : spans) {
        if (!merged.empty() && r.y0 <= merged.back().y1 + kMergeGapRows) merged.back().y1 = std::max(merged.back().y1, r.y1);
        else merged.push_back(r);
    }
    if (!merged.empty()) merged.back().y1 = std::min(merged.back().y1, height);
    return merged;
}

DrawList::DrawList(Texture& target, DrawHistory* history)
    : target_(target), previous_(t_recording), history_(history) {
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
        flushed_ = true;
        PreparedQuad q;
        if (PrepareQuad(target_.width(), target_.height(), toScreen, local, paint, clip, q))
            DrawPreparedRows(q, target_.row(0), target_.width(), target_.height(), q.box.y0, q.box.y1);
        return;
    }
    Op op;
    if (!PrepareQuad(target_.width(), target_.height(), toScreen, local, paint, clip, op.quad)) return;
    if (op.quad.src) {
        op.texture = paint.texture;
        op.textureVersion = paint.texture->version();
    }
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

void DrawList::DrawSpans(const std::vector<RowSpan>& spans) {
    if (ops_.empty() || spans.empty()) return;
    const int W = target_.width(), H = target_.height();
    uint8_t* pixels = target_.row(0);  // counts as the change, here on the owning thread
    auto drawRows = [&](int y0, int y1) {
        for (const Op& op : ops_) {
            if (op.fill) FillRows(pixels, W, H, op.colour, y0, y1);
            else DrawPreparedRows(op.quad, pixels, W, H, y0, y1);
        }
    };
    long pixelsDrawn = 0;
    std::vector<RowSpan> bands;
    for (const RowSpan& s : spans) {
        pixelsDrawn += static_cast<long>(W) * (s.y1 - s.y0);
        for (int y = s.y0; y < s.y1; y += kBandRows) bands.push_back({y, std::min(s.y1, y + kBandRows)});
    }
    const int threads = RasterThreads::Count();
    // A small part of a frame is drawn alone too: waking the threads costs
    // more processor time than it saves, and a few rows are quick anyway.
    const long alone = std::max(kMinPixelsForThreads, static_cast<long>(W) * H / 4);
    if (threads <= 1 || pixelsDrawn < alone || bands.size() < 2) {
        for (const RowSpan& b : bands) drawRows(b.y0, b.y1);
    } else {
        RasterThreads::Run(static_cast<int>(bands.size()), [&](int i) { drawRows(bands[i].y0, bands[i].y1); });
    }
}

void DrawList::Flush() {
    if (ops_.empty()) return;
    DrawSpans({{0, target_.height()}});
    ops_.clear();
}

void DrawList::Finish() {
    if (!recording_) return;
    if (history_) {
        DrawHistory& h = *history_;
        const int W = target_.width(), H = target_.height();
        const bool partial = h.valid && !flushed_ && h.width == W && h.height == H &&
                             h.targetVersion == target_.version() && !ops_.empty() && ops_.front().fill;
        h.changed = partial ? ChangedRows(h.ops, ops_, H) : std::vector<RowSpan>{{0, H}};
        DrawSpans(h.changed);
        h.ops.swap(ops_);
        h.targetVersion = target_.version();
        h.width = W;
        h.height = H;
        // A list drawn in parts leaves no whole record to compare with.
        h.valid = !flushed_;
        ops_.clear();
    } else {
        Flush();
    }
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
