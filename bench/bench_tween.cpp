// Cost of advancing tweens: one frame over many endless property tweens,
// and over a sequence holding many nested tweens.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Times single engine steps of 1/60 s while many tweens are alive, once as separate endless moves
// and once as one looping sequence. Each benchmark starts from a reset engine, takes one untimed
// step so first-frame work stays out of the figure, and kills its tweens before resetting again.
void BM_FrameOfMoveTweens(benchmark::State& state) {
    Engine::Get().Reset();
    const int n = static_cast<int>(state.range(0));
    auto* root = GameObject::Create("Root");
    for (int i = 0; i < n; ++i)
        tween::LocalMove(GameObject::Create("T", root), {1, 2, 3}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    Engine::Get().Step(1.0f / 60);
    for (auto _ : state) Engine::Get().Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
    tween::KillAll();
    Engine::Get().Reset();
}

void BM_FrameOfOneSequence(benchmark::State& state) {
    Engine::Get().Reset();
    const int n = static_cast<int>(state.range(0));
    auto* root = GameObject::Create("Root");
    auto seq = tween::NewSequence();
    for (int i = 0; i < n; ++i) {
        // Starts lie 1 ms apart and each tween lasts 0.5 s: with n = 1000 the last begins at 0.999
        // s, so about 500 overlap mid-sequence.
        seq.Insert(0.001f * i, tween::Scale(GameObject::Create("T", root), 1.1f, 0.5f));
        seq.InsertCallback(0.001f * i, [] {});
    }
    seq.SetLoops(-1, LoopType::Yoyo);
    Engine::Get().Step(1.0f / 60);
    for (auto _ : state) Engine::Get().Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
    tween::KillAll();
    Engine::Get().Reset();
}

}  // namespace

BENCHMARK(BM_FrameOfMoveTweens)->Arg(1000);
BENCHMARK(BM_FrameOfOneSequence)->Arg(1000);
BENCHMARK_MAIN();
