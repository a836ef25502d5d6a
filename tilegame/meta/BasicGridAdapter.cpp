/*
 * Feeds a recycling grid from a model list. Start creates the list and starts a delayed routine
 * that builds one model per level, appends them and tells the list; the grid then asks for cells,
 * and each is bound from the model at its index. The other edits go through the list's own
 * methods.
 */
#include "tilegame/meta/BasicGridAdapter.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/ItemLevel.h"
#include "tilegame/play/ConfigTile.h"

ENGINE_REGISTER_COMPONENT(BasicGridAdapter);

void MyGridItemViewsHolder::CollectViews() {
    GridCellViewsHolder::CollectViews();
    itemLevel = FindView<ItemLevel>("itemLevelView");
}

void BasicGridAdapter::Start() {
    // The list must be made with this adapter before anything is fetched, since every later edit
    // and cell binding goes through it.
    Data = engine::GridList<MyGridItemModel>(this);
    RecyclingGridAdapter::Start();
    RetrieveDataAndUpdate(kLevelCount);
}

std::vector<MyGridItemModel> BasicGridAdapter::BuildModels(int count) {
    std::vector<MyGridItemModel> models;
    // A negative count cast to size_t would ask for a huge reservation, so it is taken as 0; the
    // loop then adds nothing.
    models.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        const int level = i + 1;
        // Uses find so that looking up a level without a record does not add one to the map.
        auto it = ConfigTile::currDic_LevelStars.find(level);
        models.push_back({InfoLevel(level, it == ConfigTile::currDic_LevelStars.end() ? 0 : it->second)});
    }
    return models;
}

void BasicGridAdapter::RetrieveDataAndUpdate(int count) { StartRoutine(FetchMoreItems(count)); }

engine::Routine BasicGridAdapter::FetchMoreItems(int count) {
    co_await engine::WaitSeconds(kFetchDelay);
    ++fetches;
    auto models = BuildModels(count);
    // Appends instead of replacing: a second fetch of 1000 puts levels 1 to 1000 in again after
    // the first set.
    Data.List().insert(Data.List().end(), std::make_move_iterator(models.begin()), std::make_move_iterator(models.end()));
    // The insert above went straight into the raw vector, so the list has to be told of it here.
    Data.NotifyListChangedExternally();
}

void BasicGridAdapter::AddItemsAt(int index, std::vector<MyGridItemModel> models) {
    Data.InsertItems(index, std::move(models));
}

void BasicGridAdapter::RemoveItemsFrom(int index, int count) { Data.RemoveItems(index, count); }

void BasicGridAdapter::SetItems(std::vector<MyGridItemModel> models) { Data.ResetItems(std::move(models)); }

std::unique_ptr<engine::GridCellViewsHolder> BasicGridAdapter::CreateViewsHolder() {
    return std::make_unique<MyGridItemViewsHolder>();
}

void BasicGridAdapter::UpdateCellViewsHolder(engine::GridCellViewsHolder& holder) {
    auto& h = static_cast<MyGridItemViewsHolder&>(holder);
    if (h.itemIndex < 0 || h.itemIndex >= Data.Count() || !h.itemLevel) return;
    h.itemLevel->SetInitItemLevel(Data[h.itemIndex].infoLevel);
}

void BasicGridAdapter::VisitFields(engine::FieldVisitor& v) {
    RecyclingGridAdapter::VisitFields(v);
    v("fetches", fetches);
    int count = Data.Count();
    if (!v.reading()) v("itemCount", count);
}
