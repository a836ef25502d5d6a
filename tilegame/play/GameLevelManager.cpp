/*
 * Deals a level's tiles and runs the bar where the player gathers them in threes. Start reads the
 * cells of the floor tile maps into records, gives each record a kind, then builds the tiles under
 * their floor containers. From then on a tile's parent says where it is: a child of a floor is on
 * the board, a child of a slot is in the bar. AddItemSlot moves a tile into the bar,
 * SetMoveItemSlot_Finished clears a trio or looks for a loss, and undo, shuffle, suggest and
 * revive work on the same floors and slot lists.
 */
#include "tilegame/play/GameLevelManager.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/ItemTile.h"
#include "tilegame/play/ItemTileSlot.h"
#include "tilegame/play/StarGroup.h"
#include "tilegame/play/SuggestSearch.h"
#include "tilegame/play/SoundManager.h"
#include "tilegame/play/TileSortingLayers.h"

using engine::GameObject;
using engine::Log;
using engine::Vec3;

engine::Ref<GameLevelManager> GameLevelManager::instance;

ENGINE_REGISTER_COMPONENT(GameLevelManager);

// The visitor receives each field under its quoted name, so that string, not the C++ member name,
// is what has to stay stable when a member is renamed.
void GameLevelManager::VisitFields(engine::FieldVisitor& v) {
    v("configLevelGame", configLevelGame);
    v("listItemDataOnMaps", listItemDataOnMaps);
    v("itemTilePrefab", itemTilePrefab);
    v("tileMapGroup", tileMapGroup);
    v("listTileMaps", listTileMaps);
    v("listFloors", listFloors);
    v("slotBG", slotBG);
    v("itemTileSlotPrefab", itemTileSlotPrefab);
    v("slotParentTranform", slotParentTranform);
    v("posSlotBG", posSlotBG);
    v("indexMoveBoardStart", indexMoveBoardStart);
    v("listItemSlots", listItemSlots);
    v("listCheckUndo_ItemTileSlots", listCheckUndo_ItemTileSlots);
    v("countWinVoice", countWinVoice);
    v("countVoice", countVoice);
    v("countMatchedTiles", countMatchedTiles);
}

void GameLevelManager::Awake() {
    instance = this;
    SetTileSortingLayers();
}

void GameLevelManager::OnDestroy() {
    // Cleared only while it still points here: if another manager's Awake has already taken over
    // the pointer, destroying this one must not wipe it.
    if (instance.get() == this) instance.reset();
}

// Gives 0 when there is no play screen, so callers can compare the result without a null check.
int GameLevelManager::PlayLevel() {
    GamePlayManager* play = GamePlayManager::instance.get();
    return play ? play->level : 0;
}

// Keeps the whole position in posSlotBG but moves the bar's parent only in height; its x and z are
// set to 0.
void GameLevelManager::InitSlotPosition(Vec3 pos) {
    posSlotBG = pos;
    GameObject* bar = slotBG ? slotBG->parent() : nullptr;
    if (bar) bar->set_position({0, pos.y, 0});
    Log::Debug(Log::Cat("InitSlotPosition posSlotBG: (", pos.x, ", ", pos.y, ", ", pos.z, ")"));
    if (bar) {
        Vec3 w = bar->position();
        Log::Debug(Log::Cat("InitSlotPosition bar: (", w.x, ", ", w.y, ", ", w.z, ")"));
    }
}

// ------------------------------------------------------------------ board start

void GameLevelManager::Start() {
    if (slotBG) {
        slotBG->SetActive(false);
        // During the first tutorial the bar's background is drawn on the tutorial's layer.
        // SetNextTut1 puts it back on "Default" once the last tutorial tile is gone.
        if (ConfigTile::CheckTutorial_1())
            if (auto* sr = slotBG->GetComponent<engine::SpriteRenderer>()) sr->sortingLayerName = "TutUI";
    }
    InitListMoveType();
    // The order matters: GenerateItemData hands kinds to the records that ReadDataTileMap
    // collects, and the tiles are built from the finished records. If either step fails, no tile
    // is made and the play screen shows the error, while the bar background still slides in below.
    if (ReadDataTileMap() && GenerateItemData()) {
        FloorGenerateItemTileDatas();
    } else if (GamePlayManager* play = GamePlayManager::instance.get()) {
        play->ShowBoardError("the level's tiles cannot be dealt");
    }
    StartRoutine(ShowSlotBG());
}

// Draws the four directions in random order without repeats and gives floor f the entry f % 4. If
// the draw is LEFT, TOP, RIGHT, BOTTOM, then floor 4 gets LEFT again and floor 5 gets TOP, so two
// neighbouring floors never share a direction.
void GameLevelManager::InitListMoveType() {
    std::vector<START_MOVE_TYPE> pool{START_MOVE_TYPE::TOP, START_MOVE_TYPE::BOTTOM, START_MOVE_TYPE::RIGHT,
                                      START_MOVE_TYPE::LEFT};
    std::vector<START_MOVE_TYPE> drawn;
    for (int i = 0; i < 4; ++i) {
        const int k = engine::Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<size_t>(k)]);
        pool.erase(pool.begin() + k);
    }
    ConfigTile::listStartMoveType.clear();
    for (int f = 0; f < floorCount(); ++f) ConfigTile::listStartMoveType.push_back(drawn[static_cast<size_t>(f % 4)]);
}

// Turns the painted cells into tile records, floor by floor. False means that the level is refused
// for its size; a floor without a map is only logged and skipped, and the other floors are still
// read.
bool GameLevelManager::ReadDataTileMap() {
    listItemTileDatas.clear();
    int total = 0;
    for (const auto& ref : listTileMaps)
        if (engine::Tilemap* map = ref.get()) total += map->tileCount();
    // Checked on the plain counts before any record is made, so an oversized level costs no memory
    // for records.
    if (total > kMaxTilesPerLevel) {
        Log::Error(Log::Cat("GameLevelManager: the level has ", total, " tiles, more than the ", kMaxTilesPerLevel,
                            " a level may have; refused"));
        if (tileMapGroup) tileMapGroup->SetActive(false);
        return false;
    }
    listItemTileDatas.reserve(static_cast<size_t>(total));
    // Numbering starts at 1 and runs on across the floors: with 12 tiles on floor 0, the first
    // tile of floor 1 gets 13.
    int counter = 0;
    for (int f = 0; f < floorCount(); ++f) {
        engine::Tilemap* map = listTileMaps[static_cast<size_t>(f)].get();
        if (!map) {
            Log::Error(Log::Cat("GameLevelManager: floor ", f, " has no tile map"));
            continue;
        }
        // The cells that exist, in the order a scan of the bounding box would
        // meet them: the cost follows the tiles, not the area.
        for (const engine::Vec2i& c : map->SortedCells()) listItemTileDatas.emplace_back(f, ++counter, c);
    }
    GamePlayManager* play = GamePlayManager::instance.get();
    if (play && play->isPlayTest) {
        const int height = MeasureBoardHeight();
        Log::Debug(Log::Cat("heightheightheightheight", height));
        if (height >= kTallBoardHeight) {
            gameObject()->set_localScale({1, 1, 1});
            gameObject()->set_localPosition({0, -0.5f, 0});
            InitSlotPosition({posSlotBG.x, posSlotBG.y, 0});
        }
    }
    // The maps serve only as data from here on; the tiles built from the records take their place
    // on screen.
    if (tileMapGroup) tileMapGroup->SetActive(false);
    return true;
}

int GameLevelManager::MeasureBoardHeight() const {
    int height = 0;
    for (const auto& ref : listTileMaps) {
        engine::Tilemap* map = ref.get();
        if (!map) continue;
        // The lowest and highest cell of each column.
        std::map<int, std::pair<int, int>> columns;
        for (const engine::Vec2i& c : map->cells()) {
            auto [it, fresh] = columns.try_emplace(c.x, c.y, c.y);
            if (!fresh) {
                it->second.first = std::min(it->second.first, c.y);
                it->second.second = std::max(it->second.second, c.y);
            }
        }
        for (const auto& [x, span] : columns) height = std::max(height, span.second - span.first + 1);
    }
    return height;
}

// Deals kinds so that each appears a multiple of three times, which lets the whole board be
// cleared in trios. It fails when the tile count is not divisible by 3 or no kind loaded; kinds
// that failed to load are logged and the rest are dealt without them.
bool GameLevelManager::GenerateItemData() {
    const int n = static_cast<int>(listItemTileDatas.size());
    Log::Debug(Log::Cat("GenerateItemDataGenerateItemData:", n));
    if (n % 3 != 0) {
        Log::Error(Log::Cat("Số phần tử phải là x3: ", n));
        return false;
    }
    std::vector<std::shared_ptr<ItemData>> kinds;
    for (const auto& k : listItemDataOnMaps)
        if (k) kinds.push_back(k);
    if (kinds.size() != listItemDataOnMaps.size())
        Log::Error("GameLevelManager: the level lists a tile kind that could not be loaded");
    if (kinds.empty()) {
        Log::Error(Log::Cat("GameLevelManager: no tile kinds for ", n, " tiles"));
        return false;
    }

    // The shuffled order decides which kinds get the extra trios, or which are left out when there
    // are fewer trios than kinds.
    std::vector<std::shared_ptr<ItemData>> copy = kinds, shuffled;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const int k = engine::Random::Range(0, static_cast<int>(copy.size()));
        shuffled.push_back(copy[static_cast<size_t>(k)]);
        copy.erase(copy.begin() + k);
    }
    std::vector<std::shared_ptr<ItemData>> pool;
    pool.reserve(static_cast<size_t>(n));
    // Takes kinds in turn, three copies at a time. With 12 tiles and the order B, C, A the four
    // trios are B, C, A, B: six of B and three each of C and A. The pool ends up with exactly n
    // entries, so the draw below uses up every one of them.
    for (int t = 0; t < n / 3; ++t)
        for (int r = 0; r < 3; ++r) pool.push_back(shuffled[static_cast<size_t>(t) % shuffled.size()]);
    Log::Debug(Log::Cat("1111111111111111111:", pool.size()));
    for (ItemTileData& rec : listItemTileDatas) {
        const int k = engine::Random::Range(0, static_cast<int>(pool.size()));
        rec.itemData = pool[static_cast<size_t>(k)];
        pool.erase(pool.begin() + k);
    }
    Log::Debug(Log::Cat("222222222222:", pool.size()));

    // The tutorial level gets three more tiles of one random kind, which keeps the multiple of
    // three. They must stay the last records, since FloorGenerateItemTileDatas recognises them by
    // position, and they are added after the size check, so they do not count towards the limit.
    if (PlayLevel() == kTutorialLevel) {
        auto kind = kinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))];
        const engine::Vec2i cells[3] = {{0, 0}, {-1, 0}, {-2, 0}};
        for (int i = 0; i < 3; ++i) {
            listItemTileDatas.emplace_back(kTutorialFloor, 100 + i, cells[i]);
            listItemTileDatas.back().itemData = kind;
        }
        listItemTile_Tutorials.clear();
    }
    return true;
}

// Builds one tile per record under its floor's container. A record without a container is logged
// and left out, while a missing or unsuitable template ends the method before the routine that
// starts play is launched.
void GameLevelManager::FloorGenerateItemTileDatas() {
    Log::Debug("FloorGenerateItemTileDatasFloorGenerateItemTileDatas");
    if (!itemTilePrefab) {
        Log::Error("GameLevelManager: the level has no tile template; no tiles");
        return;
    }
    const bool tutorial = ConfigTile::CheckTutorial_1();
    const int count = static_cast<int>(listItemTileDatas.size());
    for (int i = 0; i < count; ++i) {
        const ItemTileData& rec = listItemTileDatas[static_cast<size_t>(i)];
        GameObject* floor = rec.floorIndex >= 0 && rec.floorIndex < static_cast<int>(listFloors.size())
                                ? listFloors[static_cast<size_t>(rec.floorIndex)].get()
                                : nullptr;
        if (!floor) {
            Log::Error(Log::Cat("GameLevelManager: no container for floor ", rec.floorIndex, "; tile ", i, " left out"));
            continue;
        }
        ItemTile* tile = itemTilePrefab->InstantiateAs<ItemTile>(floor);
        if (!tile) {
            Log::Error("GameLevelManager: the tile template has no ItemTile");
            return;
        }
        // The record index i goes to the tile and is also its object name, so names follow the
        // order of the records: floor by floor, tutorial tiles last.
        tile->InitTile(i, rec.indexOnMap, rec.floorIndex, rec.posTile, rec.itemData);
        tile->gameObject()->set_name(std::to_string(i));
        // Started once per tile, not once per floor; the routine itself lets a single sound
        // through for each floor.
        StartRoutine(PlaySound_MoveBoardStart(rec.floorIndex));
        // Picks out the three records that GenerateItemData appends for the tutorial.
        if (tutorial && i >= count - 3) {
            listItemTile_Tutorials.emplace_back(tile);
            tile->SetItemTileTut();
        }
    }
    StartRoutine(SetStartLevelGaME());
}

engine::Routine GameLevelManager::ShowSlotBG() {
    if (slotBG) {
        Vec3 p = slotBG->localPosition();
        // Moved down while still hidden, so that when it is shown after the wait it rises from y =
        // -5 to 0 instead of jumping.
        slotBG->set_localPosition({p.x, -5, p.z});
    }
    co_await engine::WaitSeconds(0.5);
    if (slotBG) {
        slotBG->SetActive(true);
        engine::tween::LocalMoveY(slotBG.get(), 0, 0.5f).SetEase(engine::Ease::OutQuart);
    }
}

// Plays the board sound once per floor, in step with the floor number: floor 0 after 0.18 s, floor
// 2 after 2 * 0.2 + 0.18 = 0.58 s. The first routine of a floor to wake raises indexMoveBoardStart
// to that floor, and the later ones find it no longer smaller and do nothing.
engine::Routine GameLevelManager::PlaySound_MoveBoardStart(int floor) {
    co_await engine::WaitSeconds(floor * 0.2 + 0.18);
    if (floor > indexMoveBoardStart) {
        Log::Debug(
            "PlaySound_MoveBoardStartPlaySound_MoveBoardStartPlaySound_MoveBoardStartPlaySound_MoveBoardStart");
        indexMoveBoardStart = floor;
        if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_ShowBoard();
    }
}

engine::Routine GameLevelManager::SetStartLevelGaME() {
    co_await engine::WaitSeconds(StartPlayDelay());
    if (GamePlayManager* play = GamePlayManager::instance.get()) play->SetStartPlayingGame();
    else Log::Error("GameLevelManager: no play screen to start");
}

// ------------------------------------------------------------------ tutorial 1

void GameLevelManager::ShowTut1_HandGuild() {
    Log::Debug("ShowTut1_HandGuildShowTut1_HandGuild");
    std::erase_if(listItemTile_Tutorials, [](const engine::Ref<ItemTile>& t) { return !t; });
    if (!handGuild) {
        if (auto hand = engine::Template::Load("HandGuide")) handGuild = hand->Instantiate(gameObject());
        else Log::Error("GameLevelManager: missing template HandGuide");
    }
    if (listItemTile_Tutorials.empty()) return;
    const Vec3 p = listItemTile_Tutorials.front()->gameObject()->position();
    Log::Debug(Log::Cat("posX:", p.x));
    Log::Debug(Log::Cat("posY:", p.y));
    Log::Error("AAAAAAAAA");
    if (handGuild) handGuild->set_position({p.x, p.y, 0});
}

// Drops the given tile, along with any that no longer exist, and moves the hand to the next one.
// When none are left it ends the tutorial: the hand is destroyed, the play screen hides its part
// and the bar background returns to its normal layer.
void GameLevelManager::SetNextTut1(ItemTile* tile) {
    std::erase_if(listItemTile_Tutorials, [tile](const engine::Ref<ItemTile>& t) { return !t || t.get() == tile; });
    if (!listItemTile_Tutorials.empty()) {
        ShowTut1_HandGuild();
        return;
    }
    if (handGuild) engine::Engine::Get().Destroy(handGuild.get());
    handGuild.reset();
    if (GamePlayManager* play = GamePlayManager::instance.get()) play->HideTut1();
    if (slotBG)
        if (auto* sr = slotBG->GetComponent<engine::SpriteRenderer>()) sr->sortingLayerName = "Default";
}

// ------------------------------------------------------------------ bar

namespace {
SoundManager* Sound() { return SoundManager::instance.get(); }
// Compares itemType rather than the data objects. A missing tile or missing data matches nothing,
// so callers may pass null.
bool SameKind(const ItemTile* a, const ItemTile* b) {
    return a && b && a->itemData && b->itemData && a->itemData->itemType == b->itemData->itemType;
}
}  // namespace

// Removes references to slots that no longer exist from both lists. Methods that index the bar or
// use its entries without a check call this first; SlotOf does not, so it tests each reference
// itself.
void GameLevelManager::PruneBar() {
    auto dead = [](const engine::Ref<ItemTileSlot>& s) { return !s; };
    std::erase_if(listItemSlots, dead);
    std::erase_if(listCheckUndo_ItemTileSlots, dead);
}

int GameLevelManager::BarCount() {
    PruneBar();
    return static_cast<int>(listItemSlots.size());
}

bool GameLevelManager::IsItemTileMoveToSlot() { return BarCount() < kBarSize; }

ItemTileSlot* GameLevelManager::SlotOf(const ItemTile* tile) {
    if (!tile) return nullptr;
    for (auto& s : listItemSlots)
        if (s && s->itemTile.get() == tile) return s.get();
    return nullptr;
}

// One number per slot, in bar order, with 0 for a slot that has no tile or no data.
// FindSuggestTiles codes the board tiles in the same way, so that the two can be compared.
std::vector<int> GameLevelManager::BarKinds() {
    PruneBar();
    std::vector<int> kinds;
    for (auto& s : listItemSlots) {
        ItemTile* t = s->itemTile.get();
        kinds.push_back(t && t->itemData ? static_cast<int>(t->itemData->itemType) : 0);
    }
    return kinds;
}

// The container the tile belongs to by its floorIndex, whatever its present parent is. Comparing
// the result with the parent therefore tells whether the tile is still on the board.
GameObject* GameLevelManager::FloorOf(const ItemTile* tile) const {
    if (!tile || tile->floorIndex < 0 || tile->floorIndex >= static_cast<int>(listFloors.size())) return nullptr;
    return listFloors[static_cast<size_t>(tile->floorIndex)].get();
}

// Searches from the right so that a new tile lands just after the last one of its kind, which
// keeps equal tiles side by side. In a bar of A B B C another B gets index 3, before C; a kind not
// yet present goes to the end.
int GameLevelManager::FindIndexAddItemTileSlot(ItemTile* tile) {
    PruneBar();
    for (int i = static_cast<int>(listItemSlots.size()) - 1; i >= 0; --i)
        if (SameKind(listItemSlots[static_cast<size_t>(i)]->itemTile.get(), tile)) return i + 1;
    return static_cast<int>(listItemSlots.size());
}

// Always returns a slot: if the template is missing or lacks the component, a bare object with an
// ItemTileSlot is made instead. The caller has to put it into the lists.
ItemTileSlot* GameLevelManager::MakeSlot(int index) {
    GameObject* parent = slotParentTranform ? slotParentTranform.get() : gameObject();
    ItemTileSlot* slot = nullptr;
    if (itemTileSlotPrefab) {
        slot = itemTileSlotPrefab->InstantiateAs<ItemTileSlot>(parent);
        if (!slot) Log::Error("GameLevelManager: the slot template has no ItemTileSlot");
    } else {
        Log::Error("GameLevelManager: the level has no slot template; a plain slot is used");
    }
    if (!slot) slot = GameObject::Create("ItemTileSlot", parent)->AddComponent<ItemTileSlot>();
    // Named by the order it was made in: a slot inserted before others keeps
    // a name of its own, so object paths stay unambiguous.
    slot->gameObject()->set_name("Slot" + std::to_string(slotsMade_++));
    slot->gameObject()->set_localPosition(ItemTileSlot::SlotPosition(index));
    return slot;
}

// Takes a tile into the bar and records its slot in two orders: listItemSlots by position,
// listCheckUndo_ItemTileSlots by time of entry. A tile already in the bar is refused, since a
// second slot would count it twice towards a trio.
void GameLevelManager::AddItemSlot(ItemTile* tile) {
    if (!tile) return;
    if (SlotOf(tile)) {
        Log::Error("GameLevelManager: tile " + tile->gameObject()->name() + " is already in the bar");
        return;
    }
    if (BarCount() <= kBarSize - 1) {
        // Worked out before the new slot joins the list, because the same index is used to place
        // the slot, to send the tile and to insert into the list.
        const int index = FindIndexAddItemTileSlot(tile);
        ItemTileSlot* slot = MakeSlot(index);
        // Leaving the floor's children is what takes the tile off the board for CheckGameFinished,
        // shuffle and suggest, even while it is still moving.
        tile->gameObject()->SetParent(slot->gameObject(), true);
        slot->itemTile = tile;
        tile->SetMoveToSlot(index);
        listCheckUndo_ItemTileSlots.emplace_back(slot);
        listItemSlots.insert(listItemSlots.begin() + index, engine::Ref<ItemTileSlot>(slot));
        // Slots to the right of the insertion now have a higher index than their position shows;
        // the slide brings them into line.
        StartSlide(kQuickSlideDelay);
    } else {
        // The tile was already taken out of play by its tap; it goes back.
        Log::Error("GameLevelManager: the bar is full; tile " + tile->gameObject()->name() + " stays on the board");
        if (FloorOf(tile) && tile->gameObject()->parent() == FloorOf(tile)) tile->SetItemTile_Undo_Now();
    }
    if (ConfigTile::CheckTutorial_2())
        if (GamePlayManager* play = GamePlayManager::instance.get()) play->ShowTut2();
}

void GameLevelManager::StartSlide(float delay) {
    if (gameObject()->activeInHierarchy()) StartRoutine(SlideRoutine(delay));
}

// Reads the indexes after the wait, not when it was started, so a slot added or removed meanwhile
// is accounted for and overlapping slides all aim at the current order.
engine::Routine GameLevelManager::SlideRoutine(float delay) {
    co_await engine::WaitSeconds(delay);
    PruneBar();
    for (size_t i = 0; i < listItemSlots.size(); ++i) listItemSlots[i]->ResetPosSlot(static_cast<int>(i));
}

// Returns the first three slots from the left holding the tile's kind, or fewer if there are not
// that many. It goes by membership of the bar, so a tile counts from the moment it is added.
std::vector<ItemTileSlot*> GameLevelManager::FindMatch3_ItemTile_Slots(ItemTile* tile) {
    PruneBar();
    std::vector<ItemTileSlot*> found;
    for (auto& s : listItemSlots) {
        if (SameKind(s->itemTile.get(), tile)) found.push_back(s.get());
        if (found.size() == 3) break;
    }
    return found;
}

// Decides what a tile's arrival leads to: a cleared trio and a win check, or else a loss check.
// The tiles of a cleared trio are no longer in the list, so a later call for one of them finds no
// slot and does nothing.
void GameLevelManager::SetMoveItemSlot_Finished(ItemTile* tile) {
    ItemTileSlot* own = SlotOf(tile);
    if (!own || own->isMatched) return;
    std::vector<ItemTileSlot*> match = FindMatch3_ItemTile_Slots(tile);
    if (match.size() == 3) {
        // Speaks on every third trio: starting from 0, the counter lets the 1st, 4th and 7th
        // through. The upper end of Range is exclusive, so the voice is 1 or 2.
        if (countWinVoice % 3 == 0) {
            countWinVoice = 0;
            const int voice = engine::Random::Range(1, 3);
            if (SoundManager* s = Sound()) s->PlaySound_Voice(voice);
        }
        ++countWinVoice;
        for (ItemTileSlot* slot : match) {
            // Taken out of both lists before the slot is told of its match, so the room in the bar
            // is free at once and undo can no longer reach a matched tile.
            std::erase_if(listItemSlots, [slot](const engine::Ref<ItemTileSlot>& r) { return r.get() == slot; });
            std::erase_if(listCheckUndo_ItemTileSlots,
                          [slot](const engine::Ref<ItemTileSlot>& r) { return r.get() == slot; });
            slot->SetItemSlot_Match3();
        }
        countMatchedTiles += 3;
        StartSlide(kMatchSlideDelay);
        StartRoutine(CheckGameWin());
        if (SoundManager* s = Sound()) s->PlaySound_FreeBlock();
        if (GamePlayManager* play = GamePlayManager::instance.get())
            if (StarGroup* stars = play->starGroup.get()) stars->AddScore();
        ConfigTile::AddPiggyBank_Coin();
        return;
    }
    const int count = BarCount();
    // Reached only without a trio; one of the voices 3 to 5 is heard when the bar holds exactly 4
    // or 6 tiles.
    if (count == 4 || count == 6) {
        countVoice = 0;
        const int voice = engine::Random::Range(3, 6);
        if (SoundManager* s = Sound()) s->PlaySound_Voice(voice);
        ++countVoice;
    }
    StartRoutine(CheckGameLose());
}

// Looks at the floors alone. Tiles still in the bar do not hold back the win: kinds are dealt and
// cleared in threes, so with an empty board the rest of the bar consists of full trios.
bool GameLevelManager::CheckGameFinished() const {
    for (const auto& floor : listFloors)
        if (floor && floor->childCount() > 0) return false;
    return true;
}

int GameLevelManager::CountItemTileSlot_Have_ItemData(const ItemData* itemData) {
    PruneBar();
    int n = 0;
    for (auto& s : listItemSlots) {
        ItemTile* t = s->itemTile.get();
        if (t && itemData && t->itemData.get() == itemData) ++n;
    }
    return n;
}

// A full bar is not yet lost while it holds three tiles with the same data, since that trio is
// still to be cleared.
bool GameLevelManager::CheckGameOver() {
    if (BarCount() < kBarSize) return false;
    for (auto& s : listItemSlots) {
        ItemTile* t = s->itemTile.get();
        if (t && CountItemTileSlot_Have_ItemData(t->itemData.get()) >= 3) return false;
    }
    return true;
}

engine::Routine GameLevelManager::CheckGameWin() {
    // Decided before the wait and kept, so the clear sound and the win always go together.
    const bool finished = CheckGameFinished();
    if (finished)
        if (SoundManager* s = Sound()) s->PlaySound_Clear();
    co_await engine::WaitSeconds(kWinDelay);
    if (finished) SetGameWin();
}

engine::Routine GameLevelManager::CheckGameLose() {
    if (BarCount() >= kBarSize)
        if (SoundManager* s = Sound()) s->PlaySound_NoMoreMove();
    co_await engine::WaitSeconds(kLoseDelay);
    // Asked again after the delay, unlike the win: a trio cleared or a tile taken back in the
    // meantime makes room and cancels the loss.
    if (BarCount() >= kBarSize && CheckGameOver()) SetGameOver();
}

void GameLevelManager::SetGameWin() {
    Log::Error("GAME WIN");
    if (GamePlayManager* play = GamePlayManager::instance.get()) play->SetGameWin();
}

void GameLevelManager::SetGameOver() {
    Log::Error("GAME OVER");
    if (GamePlayManager* play = GamePlayManager::instance.get()) play->SetGameLose();
}

// ------------------------------------------------------------------ helps

bool GameLevelManager::CheckUndoAvaiable() {
    PruneBar();
    return !listCheckUndo_ItemTileSlots.empty();
}

void GameLevelManager::SetUndo() {
    PruneBar();
    if (listCheckUndo_ItemTileSlots.empty()) return;
    TakeBackLastTile(false);
    StartSlide(kQuickSlideDelay);
}

// Empties the bar of everything that can be undone, newest first. No slide is needed afterwards,
// as no slot recorded for undo remains.
void GameLevelManager::SetUndoAll() {
    PruneBar();
    while (!listCheckUndo_ItemTileSlots.empty()) TakeBackLastTile(true);
}

// Takes back the tile that entered last, which need not be the rightmost. After taking A, B, A the
// bar reads A A B, and the middle slot goes first. The caller must have pruned the lists and made
// sure that the undo list is not empty.
void GameLevelManager::TakeBackLastTile(bool atOnce) {
    ItemTileSlot* slot = listCheckUndo_ItemTileSlots.back().get();
    listCheckUndo_ItemTileSlots.pop_back();
    std::erase_if(listItemSlots, [slot](const engine::Ref<ItemTileSlot>& r) { return r.get() == slot; });
    if (ItemTile* tile = slot->itemTile.get()) {
        if (GameObject* floor = FloorOf(tile)) {
            // Must come before the slot is destroyed below, so that the tile is no longer its
            // child. It also makes the tile count as on the board again.
            tile->gameObject()->SetParent(floor, true);
            if (atOnce) tile->SetItemTile_Undo_Now();
            else tile->SetItemTile_Undo();
        } else {
            Log::Error("GameLevelManager: no floor to undo tile " + tile->gameObject()->name() + " to");
        }
    }
    engine::Engine::Get().Destroy(slot->gameObject());
}

// Redistributes the kinds among the tiles on the board; the bar is left alone. Kinds are drawn
// without replacement and all read before the first tile is changed, so the number of tiles of
// each kind stays the same and the board can still be cleared in trios.
void GameLevelManager::SetShuffle() {
    listShuffle_ItemTiles.clear();
    for (ItemTile* t : CollectBoardTiles()) listShuffle_ItemTiles.emplace_back(t);
    std::vector<ItemTile*> copy = CollectBoardTiles();
    std::vector<std::shared_ptr<ItemData>> kinds;
    kinds.reserve(copy.size());
    while (!copy.empty()) {
        const int k = engine::Random::Range(0, static_cast<int>(copy.size()));
        kinds.push_back(copy[static_cast<size_t>(k)]->itemData);
        copy.erase(copy.begin() + k);
    }
    for (size_t i = 0; i < listShuffle_ItemTiles.size(); ++i) listShuffle_ItemTiles[i]->SetItemTile_Shuffle(kinds[i]);
}

// Lists the board tiles with their kind and whether they can be touched, and lets AI_Suggest
// choose. listSuggest_ItemTiles and tiles are filled in step, because the result is a list of
// indexes that is used on both. An empty result means there is no suggestion.
std::vector<ItemTile*> GameLevelManager::FindSuggestTiles() {
    listSuggest_ItemTiles.clear();
    std::vector<SuggestTile> tiles;
    for (ItemTile* t : CollectBoardTiles()) {
        listSuggest_ItemTiles.emplace_back(t);
        tiles.push_back({t->itemData ? static_cast<int>(t->itemData->itemType) : 0, t->GetTouch_Avaiable()});
    }
    Log::Debug(Log::Cat("listSuggest_ItemTiles:", listSuggest_ItemTiles.size()));
    const std::vector<int> bar = BarKinds();
    if (bar.size() >= 6) Log::Debug("Tim 1 item mo cho xuong");
    std::vector<ItemTile*> found;
    for (int i : AI_Suggest(bar, tiles, kBarSize)) found.push_back(listSuggest_ItemTiles[static_cast<size_t>(i)].get());
    Log::Debug(Log::Cat("listItemTileSuggests:", found.size()));
    return found;
}

bool GameLevelManager::CheckSuggestAvaiable() { return !FindSuggestTiles().empty(); }

// True means that the sending routine was started, not that a tile has moved yet; the help is
// reported as used only when the first tile really goes.
bool GameLevelManager::SetSuggest() {
    std::vector<ItemTile*> found = FindSuggestTiles();
    if (found.empty() || !gameObject()->activeInHierarchy()) return false;
    std::vector<engine::Ref<ItemTile>> refs(found.begin(), found.end());
    StartRoutine(SendSuggestTiles(std::move(refs)));
    return true;
}

// Takes the list by value because the routine outlives its caller, and holds references so that a
// tile destroyed during a wait reads as null.
engine::Routine GameLevelManager::SendSuggestTiles(std::vector<engine::Ref<ItemTile>> tiles) {
    co_await engine::WaitSeconds(0.02);
    bool spent = false;
    for (auto& ref : tiles) {
        ItemTile* tile = ref.get();
        // The player may have taken the tile, or filled the bar, meanwhile.
        const bool onBoard = tile && FloorOf(tile) && tile->gameObject()->parent() == FloorOf(tile) && !SlotOf(tile);
        if (onBoard && IsItemTileMoveToSlot()) {
            // Reported once, at the first tile that can be sent. If every suggested tile has to be
            // skipped, SetSuggestSuccess is not called at all.
            if (!spent) {
                spent = true;
                if (GamePlayManager* play = GamePlayManager::instance.get()) play->SetSuggestSuccess();
            }
            tile->SetItemTileSuggest();
        } else {
            Log::Debug("GameLevelManager: a suggested tile is skipped (gone from the board or no room in the bar)");
        }
        co_await engine::WaitSeconds(0.1);
    }
}

void GameLevelManager::Revive() {
    if (gameObject()->activeInHierarchy()) StartRoutine(ReviveRoutine());
}

// Undo comes first so that the tiles from the bar are back on their floors and take part in the
// shuffle.
engine::Routine GameLevelManager::ReviveRoutine() {
    co_await engine::WaitSeconds(0.1);
    SetUndoAll();
    co_await engine::WaitSeconds(0.1);
    SetShuffle();
}

// Goes floor by floor in child order. Two calls with no change between them give the same order,
// and children without an ItemTile are passed over.
std::vector<ItemTile*> GameLevelManager::CollectBoardTiles() const {
    std::vector<ItemTile*> out;
    for (const auto& floor : listFloors) {
        if (!floor) continue;
        for (GameObject* ch : floor->children())
            if (auto* t = ch->GetComponent<ItemTile>()) out.push_back(t);
    }
    return out;
}
