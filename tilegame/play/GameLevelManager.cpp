#include "tilegame/play/GameLevelManager.h"

#include <algorithm>
#include <climits>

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
#include "tilegame/play/SoundManager.h"
#include "tilegame/play/TileSortingLayers.h"

using engine::GameObject;
using engine::Log;
using engine::Vec3;

engine::Ref<GameLevelManager> GameLevelManager::instance;

ENGINE_REGISTER_COMPONENT(GameLevelManager);

void GameLevelManager::VisitFields(engine::FieldVisitor& v) {
    v("configLevelGame", configLevelGame);
    v("listItemDataOnMaps", listItemDataOnMaps);
    v("itemTilePrefab", itemTilePrefab);
    v("tileMapGroup", tileMapGroup);
    v("listTileMaps", listTileMaps);
    v("listFloors", listFloors);
    v("slotBG", slotBG);
    v("slotParentTranform", slotParentTranform);
    v("posSlotBG", posSlotBG);
    v("indexMoveBoardStart", indexMoveBoardStart);
}

void GameLevelManager::Awake() {
    instance = this;
    SetTileSortingLayers();
}

void GameLevelManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

int GameLevelManager::PlayLevel() {
    GamePlayManager* play = GamePlayManager::instance.get();
    return play ? play->level : 0;
}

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
        if (ConfigTile::CheckTutorial_1())
            if (auto* sr = slotBG->GetComponent<engine::SpriteRenderer>()) sr->sortingLayerName = "TutUI";
    }
    InitListMoveType();
    ReadDataTileMap();
    if (GenerateItemData()) FloorGenerateItemTileDatas();
    StartRoutine(ShowSlotBG());
}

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

void GameLevelManager::ReadDataTileMap() {
    listItemTileDatas.clear();
    int counter = 0;
    for (int f = 0; f < floorCount(); ++f) {
        engine::Tilemap* map = listTileMaps[static_cast<size_t>(f)].get();
        if (!map) {
            Log::Error(Log::Cat("GameLevelManager: floor ", f, " has no tile map"));
            continue;
        }
        const engine::BoundsInt b = map->cellBounds();
        for (int y = b.yMin; y < b.yMax; ++y)
            for (int x = b.xMin; x < b.xMax; ++x)
                if (map->HasTile(x, y, 0)) listItemTileDatas.emplace_back(f, ++counter, engine::Vec2i{x, y});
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
    if (tileMapGroup) tileMapGroup->SetActive(false);
}

int GameLevelManager::MeasureBoardHeight() const {
    int height = 0;
    for (const auto& ref : listTileMaps) {
        engine::Tilemap* map = ref.get();
        if (!map) continue;
        const engine::BoundsInt b = map->cellBounds();
        for (int x = b.xMin; x < b.xMax; ++x) {
            int lo = INT_MAX, hi = INT_MIN;
            for (int y = b.yMin; y < b.yMax; ++y)
                if (map->HasTile(x, y, 0)) {
                    lo = std::min(lo, y);
                    hi = std::max(hi, y);
                }
            if (lo <= hi) height = std::max(height, hi - lo + 1);
        }
    }
    return height;
}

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

    std::vector<std::shared_ptr<ItemData>> copy = kinds, shuffled;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const int k = engine::Random::Range(0, static_cast<int>(copy.size()));
        shuffled.push_back(copy[static_cast<size_t>(k)]);
        copy.erase(copy.begin() + k);
    }
    std::vector<std::shared_ptr<ItemData>> pool;
    pool.reserve(static_cast<size_t>(n));
    for (int t = 0; t < n / 3; ++t)
        for (int r = 0; r < 3; ++r) pool.push_back(shuffled[static_cast<size_t>(t) % shuffled.size()]);
    Log::Debug(Log::Cat("1111111111111111111:", pool.size()));
    for (ItemTileData& rec : listItemTileDatas) {
        const int k = engine::Random::Range(0, static_cast<int>(pool.size()));
        rec.itemData = pool[static_cast<size_t>(k)];
        pool.erase(pool.begin() + k);
    }
    Log::Debug(Log::Cat("222222222222:", pool.size()));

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
        tile->InitTile(i, rec.indexOnMap, rec.floorIndex, rec.posTile, rec.itemData);
        tile->gameObject()->set_name(std::to_string(i));
        StartRoutine(PlaySound_MoveBoardStart(rec.floorIndex));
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
        slotBG->set_localPosition({p.x, -5, p.z});
    }
    co_await engine::WaitSeconds(0.5);
    if (slotBG) {
        slotBG->SetActive(true);
        engine::tween::LocalMoveY(slotBG.get(), 0, 0.5f).SetEase(engine::Ease::OutQuart);
    }
}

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

// ------------------------------------------------------------------ bar hooks

bool GameLevelManager::IsItemTileMoveToSlot() {
    std::erase_if(barTiles, [](const engine::Ref<ItemTile>& t) { return !t; });
    return static_cast<int>(barTiles.size()) < kBarSize;
}

void GameLevelManager::AddItemSlot(ItemTile* tile) {
    if (!tile || !IsItemTileMoveToSlot()) return;
    const int index = static_cast<int>(barTiles.size());
    barTiles.emplace_back(tile);
    // A holder at the slot's place; the tile keeps its world position and flies to the holder's origin.
    GameObject* parent = slotParentTranform ? slotParentTranform.get() : gameObject();
    auto* holder = GameObject::Create("Slot" + std::to_string(index), parent);
    holder->set_localPosition({ItemTile::TILE_SIZE * index - 3.6f, 0, 0});
    tile->gameObject()->SetParent(holder, true);
    tile->SetMoveToSlot(index);
}

void GameLevelManager::SetMoveItemSlot_Finished(ItemTile*) {}

std::vector<ItemTile*> GameLevelManager::CollectBoardTiles() const {
    std::vector<ItemTile*> out;
    for (const auto& floor : listFloors) {
        if (!floor) continue;
        for (GameObject* ch : floor->children())
            if (auto* t = ch->GetComponent<ItemTile>()) out.push_back(t);
    }
    return out;
}
