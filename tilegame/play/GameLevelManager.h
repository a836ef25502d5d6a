#pragma once
// The board of one level (static `instance`): the component at the root of a
// level template "NewLevel/Level<N>". On its first frame it reads the floors'
// tile maps into tile records, deals the kinds in threes, creates one tile per
// record with its entry flight, raises the bar background and, once every tile
// has landed, tells the play screen to start.
//
// The bar itself (slots, matches, win and loss) and the helps come later; until
// then the board keeps a plain list of the tiles sent to the bar, so that taps
// can be played and tested: `IsItemTileMoveToSlot` answers whether the bar has
// room and `AddItemSlot` takes a tile into it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/serial/Template.h"
#include "tilegame/play/ConfigLevelGame.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
class Tilemap;
}  // namespace engine
class ItemTile;

class GameLevelManager : public engine::Component {
    ENGINE_COMPONENT(GameLevelManager)
public:
    static engine::Ref<GameLevelManager> instance;

    static constexpr int kBarSize = 7;
    static constexpr int kTutorialLevel = 1;
    static constexpr int kTutorialFloor = 1;
    static constexpr int kTallBoardHeight = 9;

    // ---- template values ----
    ConfigLevelGame configLevelGame;
    std::vector<std::shared_ptr<ItemData>> listItemDataOnMaps;
    std::shared_ptr<engine::Template> itemTilePrefab;
    engine::Ref<engine::GameObject> tileMapGroup;
    std::vector<engine::Ref<engine::Tilemap>> listTileMaps;
    std::vector<engine::Ref<engine::GameObject>> listFloors;
    engine::Ref<engine::GameObject> slotBG;
    engine::Ref<engine::GameObject> slotParentTranform;

    // ---- run time ----
    std::vector<ItemTileData> listItemTileDatas;
    engine::Vec3 posSlotBG{};
    int indexMoveBoardStart = -1;
    engine::Ref<engine::GameObject> handGuild;
    std::vector<engine::Ref<ItemTile>> listItemTile_Tutorials;
    // The tiles sent to the bar, in bar order (stand-in of the bar's slots).
    std::vector<engine::Ref<ItemTile>> barTiles;

    // Stores the bar anchor and moves the bar background's parent to world
    // (0, pos.y, 0).
    void InitSlotPosition(engine::Vec3 pos);

    // ---- board start, in order ----
    void InitListMoveType();
    void ReadDataTileMap();
    // Deals the kinds onto the records; false (error line, nothing dealt) when
    // the count is not a multiple of 3 or the level has no kinds.
    bool GenerateItemData();
    void FloorGenerateItemTileDatas();

    // ---- tutorial 1 ----
    void ShowTut1_HandGuild();
    void SetNextTut1(ItemTile* tile);

    // ---- bar hooks ----
    bool IsItemTileMoveToSlot();
    void AddItemSlot(ItemTile* tile);
    void SetMoveItemSlot_Finished(ItemTile* tile);

    // Every tile still on the board: the children of every floor container,
    // floors in list order, children in order.
    std::vector<ItemTile*> CollectBoardTiles() const;
    int floorCount() const { return static_cast<int>(listTileMaps.size()); }
    // Seconds from the board's start to the start of play.
    float StartPlayDelay() const { return floorCount() * 0.04f + 1.05f; }
    // The play screen's level (0 without a play screen).
    static int PlayLevel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine ShowSlotBG();
    engine::Routine PlaySound_MoveBoardStart(int floor);
    engine::Routine SetStartLevelGaME();
    int MeasureBoardHeight() const;
};
