#pragma once
// The level list's grid feed. On its first frame (when the list's panel
// first shows) it makes its item list and, 0.5 s later (scaled time), fills
// it with the 1000 levels: model i holds level i + 1 and its stored best
// stars (ConfigTile::currDic_LevelStars), 0 when none. The list is built once
// per adapter, so it shows the stars as they were at that moment. Each cell
// that comes into view is bound to its level through the ItemLevel found at
// the cell's child "itemLevelView".
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/uilist/GridCellViewsHolder.h"
#include "engine/uilist/GridList.h"
#include "engine/uilist/RecyclingGridAdapter.h"
#include "tilegame/play/TileRecords.h"

class ItemLevel;

// One grid item: the level it shows.
struct MyGridItemModel {
    InfoLevel infoLevel;
};

// A grid cell's views: its ItemLevel.
struct MyGridItemViewsHolder : engine::GridCellViewsHolder {
    ItemLevel* itemLevel = nullptr;
    void CollectViews() override;
};

class BasicGridAdapter : public engine::RecyclingGridAdapter {
    ENGINE_COMPONENT(BasicGridAdapter)
public:
    static constexpr float kFetchDelay = 0.5f;
    static constexpr int kLevelCount = 1000;

    engine::GridList<MyGridItemModel> Data;

    // The models of levels 1 to count with their stored stars.
    static std::vector<MyGridItemModel> BuildModels(int count);

    // Fetches `count` items again after the delay, as on the first frame.
    void RetrieveDataAndUpdate(int count);
    void AddItemsAt(int index, std::vector<MyGridItemModel> models);
    void RemoveItemsFrom(int index, int count);
    void SetItems(std::vector<MyGridItemModel> models);

    // Fetches done so far (one in the game).
    int fetches = 0;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    std::unique_ptr<engine::GridCellViewsHolder> CreateViewsHolder() override;
    void UpdateCellViewsHolder(engine::GridCellViewsHolder& holder) override;

private:
    engine::Routine FetchMoreItems(int count);
};
