// Cost of one scroll frame of a recycling grid of 1000 items (4 columns of
// 150 x 150 cells in a 600 x 1200 view): the content moves by `range` units,
// then one engine frame runs, in which the grid takes back the rows that left
// and binds the ones that came (a label text per cell). A step of 0 is the
// frame of a grid at rest.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/serial/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/uilist/GridList.h"
#include "engine/uilist/RecyclingGridAdapter.h"

using namespace engine;

namespace {

struct LabelCell : GridCellViewsHolder {
    Text* label = nullptr;
    void CollectViews() override { label = FindView<Text>("Label"); }
};

class BenchGrid : public RecyclingGridAdapter {
public:
    GridList<int> Data;

protected:
    std::unique_ptr<GridCellViewsHolder> CreateViewsHolder() override { return std::make_unique<LabelCell>(); }
    void UpdateCellViewsHolder(GridCellViewsHolder& h) override {
        static_cast<LabelCell&>(h).label->text = "Item " + std::to_string(Data[h.itemIndex]);
    }
};

void BM_GridScrollFrame(benchmark::State& state) {
    Engine::Get().Reset();
    Screen::SetSize(1080, 1920);
    const float step = static_cast<float>(state.range(0));
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* view = GameObject::Create("Grid", canvas);
    view->AddComponent<RectTransform>()->set_sizeDelta({600, 1200});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
    auto* grid = view->AddComponent<BenchGrid>();
    grid->cellSize = {150, 150};
    grid->cellTemplate = Template::Parse(R"({"name": "Cell", "components": [{"type": "RectTransform"}],
        "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    Engine::Get().Step(1.0f / 60);
    grid->Data = GridList<int>(grid);
    std::vector<int> items(1000);
    for (int i = 0; i < 1000; ++i) items[i] = i + 1;
    grid->Data.InsertItemsAtEnd(items);
    const float end = grid->contentHeight() - 1200;
    float y = 0, dir = 1;
    for (auto _ : state) {
        y += dir * step;
        if (y > end || y < 0) {
            dir = -dir;
            y += 2 * dir * step;
        }
        scroll->content->set_anchoredPosition({0, y});
        Engine::Get().Step(1.0f / 60);
    }
    state.counters["cells"] = grid->cellCount();
    Engine::Get().Reset();
}
BENCHMARK(BM_GridScrollFrame)->Arg(0)->Arg(20)->Arg(150)->Arg(600);

}  // namespace

BENCHMARK_MAIN();
