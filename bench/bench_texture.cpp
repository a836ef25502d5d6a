// Cost of the framework's texture work: resizing a 2048 x 2048 picture to
// 1024 x 1024 on the processor, and a texture-cache hit (the lookup a view
// makes each time it shows a picture already loaded).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "foundation/TextureCache.h"
#include "foundation/TextureUtil.h"

namespace {

void BM_Resize2048To1024(benchmark::State& state) {
    engine::Log::SetDebugEnabled(false);
    engine::Texture src(2048, 2048, {200, 120, 40, 255});
    for (int y = 0; y < 2048; y += 7)
        for (int x = 0; x < 2048; x += 5) src.SetPixel(x, y, {10, 200, 90, 128});
    for (auto _ : state) {
        auto out = TextureUtil::ConvertSize(src, 1024, 1024);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 1024);
}
BENCHMARK(BM_Resize2048To1024)->Unit(benchmark::kMillisecond);

void BM_TextureCacheHit(benchmark::State& state) {
    engine::Log::SetDebugEnabled(false);
    TextureCache& cache = TextureCache::main();
    cache.DestoryAllItem();
    // A cache the size a screen full of icons gives.
    for (int i = 0; i < 200; ++i)
        cache.AddCache("App/UI/Icon/icon_" + std::to_string(i) + ".png", std::make_shared<engine::Texture>(4, 4));
    const std::string path = "App/UI/Icon/icon_137.png";
    for (auto _ : state) benchmark::DoNotOptimize(cache.Load(path));
    cache.DestoryAllItem();
}
BENCHMARK(BM_TextureCacheHit);

}  // namespace

BENCHMARK_MAIN();
