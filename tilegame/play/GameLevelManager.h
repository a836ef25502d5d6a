#pragma once
// The board of one level (static `instance`): the component at the root of a
// level template "NewLevel/Level<N>". On its first frame it reads the floors'
// tile maps into tile records, deals the kinds in threes, creates one tile per
// record with its entry flight, raises the bar background and, once every tile
// has landed, tells the play screen to start.
//
// It also owns the bar of seven slots under the board: a tapped tile gets a
// slot right after the last bar tile of its kind and flies into it; on
// arrival three of a kind clear, the star score and the piggy bank grow and
// the board is tested for a win; otherwise the bar is tested for a loss one
// second later. And the board side of the helps: undo, undo-all, shuffle,
// suggest and revive.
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
class ItemTileSlot;

class GameLevelManager : public engine::Component {
    ENGINE_COMPONENT(GameLevelManager)
public:
    static engine::Ref<GameLevelManager> instance;

    static constexpr int kBarSize = 7;
    static constexpr int kTutorialLevel = 1;
    static constexpr int kTutorialFloor = 1;
    static constexpr int kTallBoardHeight = 9;
    // The most tiles a level may have, over all its floors: several times the
    // largest packaged level (219). A level with more is refused whole.
    static constexpr int kMaxTilesPerLevel = 1500;

    // ---- template values ----
    ConfigLevelGame configLevelGame;
    std::vector<std::shared_ptr<ItemData>> listItemDataOnMaps;
    std::shared_ptr<engine::Template> itemTilePrefab;
    engine::Ref<engine::GameObject> tileMapGroup;
    std::vector<engine::Ref<engine::Tilemap>> listTileMaps;
    std::vector<engine::Ref<engine::GameObject>> listFloors;
    engine::Ref<engine::GameObject> slotBG;
    std::shared_ptr<engine::Template> itemTileSlotPrefab;
    engine::Ref<engine::GameObject> slotParentTranform;

    // ---- run time ----
    std::vector<ItemTileData> listItemTileDatas;
    engine::Vec3 posSlotBG{};
    int indexMoveBoardStart = -1;
    engine::Ref<engine::GameObject> handGuild;
    std::vector<engine::Ref<ItemTile>> listItemTile_Tutorials;
    // The bar slots in bar order (tiles still flying included), at most 7.
    std::vector<engine::Ref<ItemTileSlot>> listItemSlots;
    // The same slots in the order their tiles were tapped (the undo order).
    std::vector<engine::Ref<ItemTileSlot>> listCheckUndo_ItemTileSlots;
    int countWinVoice = 0;
    int countVoice = 0;
    // Tiles cleared by matches on this board (three per match).
    int countMatchedTiles = 0;
    std::vector<engine::Ref<ItemTile>> listShuffle_ItemTiles;
    std::vector<engine::Ref<ItemTile>> listSuggest_ItemTiles;

    // Stores the bar anchor and moves the bar background's parent to world
    // (0, pos.y, 0).
    void InitSlotPosition(engine::Vec3 pos);

    // ---- board start, in order ----
    void InitListMoveType();
    // The records of the occupied cells, floor by floor, each floor's rows from
    // the bottom up and left to right; false (error line, no records) when the
    // level has more than kMaxTilesPerLevel tiles.
    bool ReadDataTileMap();
    // Deals the kinds onto the records; false (error line, nothing dealt) when
    // the count is not a multiple of 3 or the level has no kinds.
    bool GenerateItemData();
    void FloorGenerateItemTileDatas();

    // ---- tutorial 1 ----
    void ShowTut1_HandGuild();
    void SetNextTut1(ItemTile* tile);

    // ---- bar ----
    static constexpr float kQuickSlideDelay = 0.01f;
    static constexpr float kMatchSlideDelay = 0.3f;
    static constexpr float kWinDelay = 0.5f;
    static constexpr float kLoseDelay = 1.0f;
    // True while the bar holds fewer than 7 slots.
    bool IsItemTileMoveToSlot();
    int BarCount();
    // Puts the tile into the bar: a new slot at its insert index, the tile's
    // flight into it, the others slide. A tile already in the bar, or one that
    // finds the bar full, is refused (the latter goes back to its place).
    void AddItemSlot(ItemTile* tile);
    int FindIndexAddItemTileSlot(ItemTile* tile);
    // The tile landed: match, win and loss tests. A tile no longer in the bar
    // (cleared while flying, or undone) is ignored.
    void SetMoveItemSlot_Finished(ItemTile* tile);
    std::vector<ItemTileSlot*> FindMatch3_ItemTile_Slots(ItemTile* tile);
    bool CheckGameFinished() const;
    bool CheckGameOver();
    int CountItemTileSlot_Have_ItemData(const ItemData* itemData);
    // The slot holding `tile` in the bar list, or null.
    ItemTileSlot* SlotOf(const ItemTile* tile);
    // Bar slots' kinds in bar order (0 for a slot without a tile).
    std::vector<int> BarKinds();

    // ---- helps ----
    bool CheckUndoAvaiable();
    void SetUndo();
    void SetUndoAll();
    void SetShuffle();
    // Runs the search and sends what it found (true when it found tiles); the
    // play screen's suggest count is spent at the first tile actually sent.
    bool SetSuggest();
    bool CheckSuggestAvaiable();
    // The search's tiles, without sending them.
    std::vector<ItemTile*> FindSuggestTiles();
    void Revive();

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
    void PruneBar();
    // Sends the last tile of the undo list back to its floor place (flying,
    // or at once) and removes its bar slot. The undo list must not be empty.
    void TakeBackLastTile(bool atOnce);
    ItemTileSlot* MakeSlot(int index);
    engine::GameObject* FloorOf(const ItemTile* tile) const;
    void StartSlide(float delay);
    engine::Routine SlideRoutine(float delay);
    engine::Routine CheckGameWin();
    engine::Routine CheckGameLose();
    engine::Routine SendSuggestTiles(std::vector<engine::Ref<ItemTile>> tiles);
    engine::Routine ReviveRoutine();
    void SetGameWin();
    void SetGameOver();
    engine::Routine ShowSlotBG();
    engine::Routine PlaySound_MoveBoardStart(int floor);
    engine::Routine SetStartLevelGaME();
    int MeasureBoardHeight() const;

    int slotsMade_ = 0;  // bar slots made so far: each slot's name
};
