// Cost of the 2D world per frame: the trigger contact pass over the overlap
// sensors of a full tile board (floors of 1.2-unit tiles, each floor offset by
// half a tile so every tile overlaps four of the floor below), and the
// pointer hit test over the tiles' own colliders. On the stacked board the
// contacts per tile grow with the floors; the wide board keeps two floors and
// grows sideways, so its contacts per tile stay the same. "bodies_per_s" is
// the sensors passed per second: flat when the cost per body is.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"

using namespace engine;

namespace {

// n sensors in floors of `perFloor` tiles, rows of 10.
void BuildBoard(int n, int perFloor = 100) {
    auto* board = GameObject::Create("Board");
    for (int i = 0; i < n; ++i) {
        int floor = i / perFloor, cell = i % perFloor;
        float shift = (floor % 2) * 0.6f;
        auto* tile = GameObject::Create("Tile", board);
        tile->set_localPosition({1.2f * (cell % 10) + shift, 1.2f * (cell / 10) + shift, 50.0f - 5 * floor});
        tile->AddComponent<BoxCollider2D>()->size = {1.2f, 1.2f};
        auto* sensor = GameObject::Create("Sensor", tile);
        sensor->set_localPosition({0, 0, 0.5f});
        auto* c = sensor->AddComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = {1.2f, 1.2f};
    }
}

void ContactPass(benchmark::State& state, int perFloor) {
    Engine::Get().Reset();
    const int n = static_cast<int>(state.range(0));
    BuildBoard(n, perFloor);
    Physics2D::UpdateContacts();  // the first pass raises every enter
    for (auto _ : state) Physics2D::UpdateContacts();
    state.counters["contacts"] = Physics2D::contactCount();
    state.counters["bodies_per_s"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
    Engine::Get().Reset();
}

void BM_ContactPassSteadyBoard(benchmark::State& state) { ContactPass(state, 100); }

void BM_ContactPassWideBoard(benchmark::State& state) { ContactPass(state, static_cast<int>(state.range(0)) / 2); }

void BM_PointerHitTest(benchmark::State& state) {
    Engine::Get().Reset();
    BuildBoard(static_cast<int>(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics2D::PointerTargetAt({x, 5.0f}));
        x = x > 12 ? 0 : x + 0.37f;
    }
    Engine::Get().Reset();
}

}  // namespace

BENCHMARK(BM_ContactPassSteadyBoard)->Arg(100)->Arg(300)->Arg(600);
BENCHMARK(BM_ContactPassWideBoard)->Arg(100)->Arg(300)->Arg(600);
BENCHMARK(BM_PointerHitTest)->Arg(300);
BENCHMARK_MAIN();
