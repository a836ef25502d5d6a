// Cost of the frame loop itself: one frame over many components that do
// nothing, with and without a per-frame step.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

class Idle : public Component {
    ENGINE_COMPONENT(Idle)
};

class Ticking : public Component {
    ENGINE_COMPONENT(Ticking)
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

template <typename T>
void FrameOf(benchmark::State& state) {
    Engine::Get().Reset();
    const int n = static_cast<int>(state.range(0));
    auto* root = GameObject::Create("Root");
    for (int i = 0; i < n; ++i) GameObject::Create("C", root)->AddComponent<T>();
    Engine::Get().Step(1.0f / 60);  // starts
    for (auto _ : state) Engine::Get().Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
    Engine::Get().Reset();
}

void BM_FrameIdleComponents(benchmark::State& state) { FrameOf<Idle>(state); }
void BM_FrameUpdatingComponents(benchmark::State& state) { FrameOf<Ticking>(state); }

}  // namespace

BENCHMARK(BM_FrameIdleComponents)->Arg(1000);
BENCHMARK(BM_FrameUpdatingComponents)->Arg(1000);
BENCHMARK_MAIN();
