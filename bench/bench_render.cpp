// Frame time of a 1080 x 1920 off-screen frame: 200 sprites and 50 UI elements,
// drawn in full, with the default number of raster threads
// (TM_RENDER_THREADS) and with a set number; the textured case gives the
// full-screen background grain, so that every pixel of it is filtered. Then
// the same frame when nothing changed (gathered and compared, nothing drawn)
// and when one sprite moved (only its rows redrawn), on one thread. Last,
// turned tiles drawn straight into a target (the rasteriser's path for
// rotated quads): opaque, see-through edged, and tinted.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/render/RasterThreads.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

void BuildScene(bool texturedBackground = false) {
    Engine::Get().Reset();
    Screen::SetSize(1080, 1920);
    auto* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->set_localPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->orthographicSize = 9.6f;

    // Tiles: 120 x 120 pixel cream squares with a darker lower edge.
    auto tileTex = std::make_shared<Texture>(120, 120, Color32{255, 248, 236, 255});
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 120; ++x) tileTex->SetPixel(x, y, Color32{224, 184, 120, 255});
    auto tile = Sprite::Create(tileTex);
    auto bgTex = std::make_shared<Texture>(64, 64, Color32{246, 231, 200, 255});
    if (texturedBackground)
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                bgTex->SetPixel(x, y, Color32{static_cast<uint8_t>(200 + (x * 7 + y * 3) % 50),
                                              static_cast<uint8_t>(190 + (x * 5 + y * 11) % 40), 180, 255});
    auto* bg = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
    bg->sprite = Sprite::Create(bgTex, {}, {0.5f, 0.5f}, 64 / 19.2f);
    for (int i = 0; i < 199; ++i) {
        auto* go = GameObject::Create("Tile" + std::to_string(i));
        go->set_localPosition({-4.2f + (i % 8) * 1.2f, -6 + (i / 8 % 10) * 1.2f, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = tile;
        sr->sortingLayerName = "Floor" + std::to_string(1 + i / 80);
        sr->sortingOrder = 400 + (i % 8) - 20 * (i / 8 % 10);
    }

    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({1080, 1920});
    auto panelTex = std::make_shared<Texture>(120, 120, Color32{255, 248, 236, 255});
    auto panel = Sprite::Create(panelTex, {}, {0.5f, 0.5f}, 100, Border{40, 40, 40, 40});
    for (int i = 0; i < 50; ++i) {
        auto* go = GameObject::Create("UI" + std::to_string(i), canvasGo);
        auto* rt = go->AddComponent<RectTransform>();
        rt->set_sizeDelta({220, 90});
        rt->set_anchoredPosition({-400.f + (i % 5) * 200, -800.f + (i / 5) * 170});
        if (i % 5 == 4) {
            auto* t = go->AddComponent<Text>();
            t->text = i % 2 ? "Level 12" : "第12关";
            t->fontSize = 40;
            t->alignment = TextAnchor::MiddleCenter;
        } else {
            auto* img = go->AddComponent<Image>();
            img->sprite = panel;
            img->type = i % 3 == 0 ? Image::Type::Sliced : Image::Type::Simple;
        }
    }
}

void BM_RenderFrame1080x1920(benchmark::State& state) {
    BuildScene();
    Renderer::Get().RenderFrame();  // warm the text cache
    for (auto _ : state) {
        Renderer::Get().ForgetFrame();
        const Texture& f = Renderer::Get().RenderFrame();
        benchmark::DoNotOptimize(f.pixels().data());
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_RenderFrame1080x1920)->Unit(benchmark::kMillisecond);

// Argument: raster threads.
void BM_RenderFrame1080x1920_Threads(benchmark::State& state) {
    RasterThreads::SetCount(static_cast<int>(state.range(0)));
    BM_RenderFrame1080x1920(state);
    RasterThreads::SetCount(0);
}
BENCHMARK(BM_RenderFrame1080x1920_Threads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// Arguments: raster threads.
void BM_RenderFrameTexturedBackground(benchmark::State& state) {
    RasterThreads::SetCount(static_cast<int>(state.range(0)));
    BuildScene(true);
    Renderer::Get().RenderFrame();
    for (auto _ : state) {
        Renderer::Get().ForgetFrame();
        const Texture& f = Renderer::Get().RenderFrame();
        benchmark::DoNotOptimize(f.pixels().data());
    }
    Engine::Get().Reset();
    RasterThreads::SetCount(0);
}
BENCHMARK(BM_RenderFrameTexturedBackground)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// Argument: 0 nothing changes, 1 one tile moves a little every frame.
void BM_RenderFramePartial(benchmark::State& state) {
    RasterThreads::SetCount(1);
    BuildScene(true);
    Renderer::Get().RenderFrame();
    GameObject* tile = Engine::Get().FindObject("Tile77");
    Vec3 at = tile->localPosition();
    int frame = 0;
    double rows = 0;
    for (auto _ : state) {
        if (state.range(0) == 1) tile->set_localPosition({at.x + 0.01f * (++frame % 20), at.y, at.z});
        const Texture& f = Renderer::Get().RenderFrame();
        benchmark::DoNotOptimize(f.pixels().data());
        for (const RowSpan& r : Renderer::Get().changedRows()) rows += r.y1 - r.y0;
    }
    state.counters["rows_redrawn"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
    Engine::Get().Reset();
    RasterThreads::SetCount(0);
}
BENCHMARK(BM_RenderFramePartial)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument: 0 plain, 1 tinted. Twelve 160 x 160 tiles from a 120 x 120
// texture with a clear rim and a soft shadow, turned by 5 to 170 degrees.
void BM_RasterTurnedTiles(benchmark::State& state) {
    Texture tex(120, 120, Color32{255, 248, 236, 255});
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const int edge = std::min({x, y, 119 - x, 119 - y});
            if (edge < 4) tex.SetPixel(x, y, Color32{0, 0, 0, 0});
            else if (edge < 10) tex.SetPixel(x, y, Color32{120, 90, 60, static_cast<uint8_t>(edge * 25)});
            else if (y < 20) tex.SetPixel(x, y, Color32{224, 184, 120, 255});
        }
    Texture target(1080, 400, Color32{246, 231, 200, 255});
    QuadPaint paint;
    paint.texture = &tex;
    if (state.range(0) == 1) paint.tint = Color{0.9f, 0.8f, 1.0f, 0.85f};
    double pixels = 0;
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) {
            const float ang = (5.f + i * 15.f) * 3.14159265f / 180.f, k = 160.f / 120.f;
            const Affine2 m{std::cos(ang) * k, std::sin(ang) * k, -std::sin(ang) * k, std::cos(ang) * k,
                            90.f + (i % 6) * 180.f, 100.f + (i / 6) * 200.f};
            DrawQuad(target, m, {-60, -60, 120, 120}, paint);
        }
        pixels += 12 * 160 * 160;
        benchmark::DoNotOptimize(target.pixels().data());
    }
    state.counters["per_pixel"] =
        benchmark::Counter(pixels, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RasterTurnedTiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
