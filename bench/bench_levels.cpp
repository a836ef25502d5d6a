// Cost of one frame of the level list while it scrolls from level 1 to
// level 1000: the real popup template (four columns of cells with their
// number, three stars and a lock) is opened over a canvas, its 1000 levels
// are fetched, and each iteration moves the grid by `range` units (back up
// once it reaches the end) and runs one engine frame, in which the grid
// rebinds the cells of the rows that came into view.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/serial/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tilegame/meta/BasicGridAdapter.h"
#include "tilegame/meta/LevelPopup.h"
#include "tilegame/play/ConfigTile.h"

using namespace engine;

namespace {

void BM_LevelListScrollFrame(benchmark::State& state) {
    Engine::Get().Reset();
    Engine::Get().SetFixedStepRealTime(true);
    Screen::SetSize(1080, 1920);
    ConfigTile::currLevel = 400;
    for (int level = 1; level < 400; ++level) ConfigTile::currDic_LevelStars[level] = 1 + level % 3;
    const float step = static_cast<float>(state.range(0));
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto t = Template::Load("Prefab/Popup/LevelPopup");
    if (!t) {
        state.SkipWithError("no level list template");
        return;
    }
    LevelPopup* levels = t->Instantiate(canvas)->GetComponent<LevelPopup>();
    levels->ShowLevelPopup();
    Engine::Get().Advance(1.0, 1.0 / 60);
    auto* grid = levels->gameObject()->GetComponentInChildren<BasicGridAdapter>(true);
    auto* scroll = grid->gameObject()->GetComponent<ScrollRect>();
    const float end = grid->contentHeight() - RectTransform::Of(grid->gameObject())->rect().height;
    float y = 0, dir = 1;
    int passes = 0;
    for (auto _ : state) {
        y += dir * step;
        if (y > end || y < 0) {
            dir = -dir;
            y += 2 * dir * step;
            ++passes;
        }
        scroll->content->set_anchoredPosition({0, y});
        Engine::Get().Step(1.0f / 60);
    }
    state.counters["cells"] = grid->cellCount();
    state.counters["items"] = grid->Data.Count();
    state.counters["passes"] = passes;
    Engine::Get().Reset();
    ConfigTile::ResetRunState();
}
BENCHMARK(BM_LevelListScrollFrame)->Arg(0)->Arg(40)->Arg(224)->Arg(900);

}  // namespace

BENCHMARK_MAIN();
