/*
 * Collects labels during a frame and paints them when the renderer calls back. Label installs the
 * painter and the pre-frame hook on first use, then queues an item; Draw reads the queue without
 * emptying it, so several renders in a frame show the same labels. The hook empties it when the
 * next frame starts.
 */
#include "engine/ui/OverlayGui.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

struct HookToken {};

struct OverlayState {
    std::vector<OverlayGui::LabelItem> labels;
    // Text blocks by (text, pixel size, width): alive until the frame using
    // them is finished, and reused while a label stays the same.
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> blocks;
    // The token is owned by the hook's closure alone. Once the engine drops that hook the pointer
    // expires, and the next Label adds a new one.
    std::weak_ptr<HookToken> hook;
    bool painter = false;
};

OverlayState& S() {
    static OverlayState s;
    return s;
}

constexpr const char* kFont = "Arial";
constexpr size_t kMaxBlocks = 64;

void EnsureHooks() {
    auto& s = S();
    if (!s.painter) {
        Renderer::Get().SetTopPainter([](Texture& target) { OverlayGui::Draw(target); });
        s.painter = true;
    }
    if (!s.hook.expired()) return;
    auto token = std::make_shared<HookToken>();
    s.hook = token;
    // A frame starts with no labels; the components give them again.
    Engine::Get().AddPreFrameHook([token] { S().labels.clear(); }, -900);
}

}  // namespace

void OverlayGui::Label(Rect rect, const std::string& text, Color color, int fontSize) {
    EnsureHooks();
    // The negated comparisons also reject NaN sizes.
    if (text.empty() || fontSize <= 0 || !(rect.width > 0) || !(rect.height > 0)) return;
    S().labels.push_back({rect, text, color, std::min(fontSize, 512)});
}

const std::vector<OverlayGui::LabelItem>& OverlayGui::labels() { return S().labels; }

void OverlayGui::Draw(Texture& target) {
    auto& s = S();
    if (s.labels.empty()) return;
    // Trimmed only before drawing starts, so one frame may go past the limit and no block is
    // dropped while in use.
    if (s.blocks.size() > kMaxBlocks) s.blocks.clear();
    const float h = static_cast<float>(target.height());
    for (const auto& l : s.labels) {
        int width = std::max(1, static_cast<int>(std::lround(l.rect.width)));
        // The colour is not in the key because it is applied as a tint, so a label changing only
        // colour reuses its block.
        auto& block = s.blocks[{l.text, l.fontSize, width}];
        if (!block) block = Text::RenderBlock(l.text, kFont, l.fontSize, width, 0, 1);
        float bw = static_cast<float>(block->width()), bh = static_cast<float>(block->height());
        // With a target 1080 high and y 10, top is 1070, and a block 20 high starts at 1050.
        float top = h - l.rect.y;  // y up from here on
        QuadPaint paint;
        paint.texture = block.get();
        paint.tint = l.color;
        PixelRect clip{static_cast<int>(std::floor(l.rect.x)), static_cast<int>(std::floor(top - l.rect.height)),
                       static_cast<int>(std::ceil(l.rect.x + l.rect.width)), static_cast<int>(std::ceil(top))};
        DrawQuad(target, Affine2{}, {l.rect.x, top - bh, bw, bh}, paint, clip);
    }
}

}  // namespace engine
