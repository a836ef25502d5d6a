/*
 * Runs one board from the deal to the win. Awake swaps the markers for shuffled tiles, Start and
 * Update slide the floors in and make the first clickability pass, and PutTileToBar moves tiles
 * into the bar, where CheckMatchTile takes out triples and a routine closes the gaps later. The
 * bar is a fixed row of references in which an empty one means a free place, so gaps can stand
 * between tiles for a while. undoTile_, undoIndex, UndoPos and oldParent together describe the one
 * tile that can be taken back and must change together.
 */
#include "tilegame/play/prototype/LevelController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "tilegame/play/prototype/Floor.h"
#include "tilegame/play/prototype/GameManager.h"
#include "tilegame/play/prototype/ScaleTransision.h"
#include "tilegame/play/prototype/Tile.h"

namespace proto {

using engine::GameObject;
using engine::Ref;

ENGINE_REGISTER_COMPONENT(LevelController);

void LevelController::Awake() {
    Deal();
    // Gives the bar its seven empty places, whatever the template's fields held; the loops below
    // run over this size.
    tilesInBar.assign(kBarPlaces, Ref<GameObject>());
    TypeInBar.clear();
}

void LevelController::Deal() {
    const std::string where = "prototype level " + gameObject()->name() + ": ";
    if (TileAmount.size() != TypeOfLevel.size())
        engine::Log::Error(where + std::to_string(TypeOfLevel.size()) + " tile types but " +
                           std::to_string(TileAmount.size()) + " counts; the missing counts are 0");
    TilesOfLevel.clear();
    for (size_t i = 0; i < TypeOfLevel.size(); ++i) {
        const int amount = i < TileAmount.size() ? TileAmount[i] : 0;
        if (!TypeOfLevel[i]) {
            if (amount > 0) engine::Log::Error(where + "tile type " + std::to_string(i) + " has no template");
            continue;
        }
        for (int k = 0; k < amount; ++k) TilesOfLevel.push_back(TypeOfLevel[i]);
    }
    if (TilesOfLevel.size() % 3 != 0)
        engine::Log::Warning(where + std::to_string(TilesOfLevel.size()) + " tiles do not make whole triples");
    const int n = static_cast<int>(TilesOfLevel.size());
    // Fisher-Yates shuffle: entry i swaps with one from i to n - 1. The upper bound of Range is
    // exclusive, so the index stays inside the list.
    for (int i = 0; i < n; ++i) std::swap(TilesOfLevel[i], TilesOfLevel[engine::Random::Range(i, n)]);

    size_t next = 0;
    int markers = 0;
    for (const auto& floorRef : floors) {
        GameObject* floor = floorRef.get();
        if (!floor) continue;
        for (GameObject* marker : floor->children()) {
            if (!marker->GetComponent<Tile>()) continue;
            ++markers;
            // With 30 markers and 27 tiles, the last three markers are destroyed without a
            // replacement.
            if (next < TilesOfLevel.size()) {
                GameObject* tile = TilesOfLevel[next++]->Instantiate(floor);
                if (tile) {
                    tile->set_name(marker->name());
                    tile->set_localPosition(marker->localPosition());
                    // Taking over the sibling index keeps the floor's child order as the template
                    // laid it out.
                    tile->SetSiblingIndex(marker->GetSiblingIndex());
                }
            }
            // Markers carry a Tile themselves, so one left behind would be counted by RebuildTiles
            // and keep the board from ever being empty.
            engine::Destroy(marker);
        }
    }
    if (markers == 0 || n == 0)
        engine::Log::Error(where + "no tiles to deal; the empty board counts as won");
    else if (markers != n)
        engine::Log::Error(where + std::to_string(markers) + " tile places for " + std::to_string(n) +
                           " tiles; " + (markers > n ? "the extra places stay empty" : "the extra tiles are left out"));
}

void LevelController::Start() {
    for (size_t i = 0; i < floors.size(); ++i)
        if (GameObject* f = floors[i].get()) {
            engine::Vec3 p = f->localPosition();
            p.x = i % 2 == 0 ? kSlideFrom : -kSlideFrom;
            f->set_localPosition(p);
        }
    slideProgress_ = 0;
    sliding_ = true;
    // Counted from the same moment as the slide, so the first pass comes about 0.3 s after the
    // floors come to rest.
    checkCountdown_ = kFirstCheckDelay;
    firstCheckDone_ = false;
    if (auto* b = undoBtn.get()) b->onClick.AddListener([this] { Undo(); });
}

void LevelController::Update() {
    const float dt = engine::Time::deltaTime();
    if (sliding_) {
        slideProgress_ += kSlideSpeed * dt;
        // Progress can overshoot 1, so the last step sets x to exactly 0. After 0.1 s progress is
        // 0.5 and an even floor stands at 720 * 0.5 = 360.
        const bool done = slideProgress_ >= 1;
        for (size_t i = 0; i < floors.size(); ++i)
            if (GameObject* f = floors[i].get()) {
                const float from = i % 2 == 0 ? kSlideFrom : -kSlideFrom;
                engine::Vec3 p = f->localPosition();
                p.x = done ? 0 : from * (1 - slideProgress_);
                f->set_localPosition(p);
            }
        if (done) sliding_ = false;
    }
    if (!firstCheckDone_) {
        checkCountdown_ -= dt;
        if (checkCountdown_ <= 0) {
            firstCheckDone_ = true;
            CheckClicked();
        }
    }
}

void LevelController::CheckClicked() {
    std::vector<std::vector<Tile*>> onFloor;
    int count = 0;
    for (const auto& floorRef : floors) {
        Floor* floor = floorRef ? floorRef->GetComponent<Floor>() : nullptr;
        if (floor) count += floor->RebuildTiles();
        // A missing floor still adds an empty list, so that position f in onFloor stays floor f
        // and neighbours in the list are neighbours on the board.
        onFloor.push_back(floor ? floor->TileComponents() : std::vector<Tile*>{});
    }
    if (count == 0 && !won_) {
        // Every pass while the last tile travels sees the empty board; the
        // level is won by the first one only.
        won_ = true;
        if (GameManager* manager = GameManager::instance.get()) manager->WinPhase();
        else engine::Log::Error("prototype level " + gameObject()->name() + " won without a game manager");
    }
    // Runs after every list is rebuilt, since rebuilding makes tiles clickable again. Only the
    // floor directly above can cover a tile. Writing f + 1 < size() also holds for no floors,
    // where size() - 1 would wrap around.
    for (size_t f = 0; f + 1 < onFloor.size(); ++f)
        for (Tile* lower : onFloor[f])
            for (Tile* upper : onFloor[f + 1]) {
                if (!upper->isActive) continue;
                const engine::Vec3 p = upper->gameObject()->localPosition();
                // Both axes must be within 75, the limit included: an offset of (75, 40) covers
                // the lower tile, (76, 0) does not.
                if (std::fabs(p.x - lower->x) <= kCoverDistance && std::fabs(p.y - lower->y) <= kCoverDistance) {
                    lower->SetClickAble(false);
                    break;
                }
            }
}

void LevelController::PutTileToBar(Tile* tile) {
    // isActive is cleared when a tile enters the bar, so a second tap on it ends here.
    if (!tile || !tile->isClickable || !tile->isActive || won_) return;
    int place = -1;
    for (int i = 0; i < static_cast<int>(tilesInBar.size()); ++i)
        if (!tilesInBar[i]) {
            place = i;
            break;
        }
    // With no free place the tile stays on its floor, and the undo state is left as it was.
    if (place < 0) {
        CheckMatchTile();
        return;
    }
    GameObject* go = tile->gameObject();
    // Position and parent are read before SetParent changes the parent. The position is local to
    // that floor, so the two are only meaningful as a pair.
    UndoPos = go->localPosition();
    oldParent = go->parent();
    go->SetParent(bar.get());
    tile->isActive = false;
    tilesInBar[place] = go;
    undoIndex = place;
    undoTile_ = go;
    tile->MoveTo(BarPlace(place), kMoveToBar);
    if (std::find(TypeInBar.begin(), TypeInBar.end(), tile->tileType) == TypeInBar.end())
        TypeInBar.push_back(tile->tileType);
    CheckMatchTile();
}

// A place out of range, an empty one and an object without a Tile all give null, so callers need
// just one test.
Tile* LevelController::BarTile(int place) const {
    if (place < 0 || place >= static_cast<int>(tilesInBar.size())) return nullptr;
    GameObject* go = tilesInBar[place].get();
    return go ? go->GetComponent<Tile>() : nullptr;
}

int LevelController::BarCount() const {
    int n = 0;
    for (int i = 0; i < static_cast<int>(tilesInBar.size()); ++i) n += BarTile(i) != nullptr;
    return n;
}

void LevelController::CheckMatchTile() {
    std::map<int, int> counts;
    int matchType = 0;
    bool found = false;
    // Scans from the left and stops at the first type to reach three: types 4, 2, 4, 2, 4 give a
    // match on 4 at the fifth place.
    for (int i = 0; i < static_cast<int>(tilesInBar.size()) && !found; ++i)
        if (Tile* t = BarTile(i))
            if (++counts[t->tileType] == 3) {
                matchType = t->tileType;
                found = true;
            }
    if (!found) return;
    std::vector<Ref<GameObject>> matched;
    for (int i = 0; i < static_cast<int>(tilesInBar.size()) && matched.size() < 3; ++i)
        if (Tile* t = BarTile(i); t && t->tileType == matchType) {
            matched.push_back(tilesInBar[i]);
            // Freed before the delay, so new tiles can use the place at once, a later check cannot
            // match the same three again, and Undo no longer finds the tile here.
            tilesInBar[i].reset();
        }
    StartRoutine(ClearMatched(std::move(matched)));
}

// Takes the list by value because the routine outlives the call that starts it; a reference to the
// caller's local would dangle after the wait.
engine::Routine LevelController::ClearMatched(std::vector<Ref<GameObject>> matched) {
    co_await engine::WaitSeconds(kMatchDelay);
    for (auto& ref : matched)
        if (GameObject* go = ref.get()) {
            if (auto* shrink = go->GetComponent<ScaleTransision>()) shrink->Disable();
            else go->SetActive(false);
        }
    // Packs whatever the bar holds by now, including tiles placed during the wait.
    PackBar();
}

void LevelController::PackBar() {
    // The survivors are gathered first because the loop below overwrites the places. Tiles at
    // places 0, 3 and 5 end at 0, 1 and 2; the first is not moved, and the second travels to x =
    // -300.
    std::vector<Ref<GameObject>> kept;
    for (auto& ref : tilesInBar)
        if (ref) kept.push_back(ref);
    for (int i = 0; i < static_cast<int>(tilesInBar.size()); ++i) {
        GameObject* now = i < static_cast<int>(kept.size()) ? kept[i].get() : nullptr;
        const bool moved = now && tilesInBar[i].get() != now;
        tilesInBar[i] = now;
        // The undo index follows its tile to the new place; otherwise Undo would look at the old
        // one and refuse.
        if (now && now == undoTile_.get()) undoIndex = i;
        if (moved)
            if (auto* t = now->GetComponent<Tile>()) t->MoveTo(BarPlace(i), kMoveToBar);
    }
}

void LevelController::Undo() {
    if (won_) return;
    GameObject* go = undoIndex >= 0 && undoIndex < static_cast<int>(tilesInBar.size()) ? tilesInBar[undoIndex].get()
                                                                                        : nullptr;
    // Only the last placed tile comes back, and only once: a tile packed into
    // its place since is not it.
    if (!go || go != undoTile_.get()) return;
    GameObject* parent = oldParent.get();
    auto* tile = go->GetComponent<Tile>();
    // Tested before anything changes, so a vanished floor leaves the tile in the bar.
    if (!parent || !tile) return;
    // The parent comes back first, because UndoPos is local to it.
    go->SetParent(parent);
    tile->isActive = true;
    // Nothing is packed here: the gap stays until the next tile takes it or a match packs the bar.
    tilesInBar[undoIndex].reset();
    undoTile_.reset();
    tile->MoveTo(UndoPos, kMoveUndo);
}

void LevelController::VisitFields(engine::FieldVisitor& v) {
    v("floors", floors);
    v("tilesInBar", tilesInBar);
    v("TypeInBar", TypeInBar);
    v("bar", bar);
    v("TypeOfLevel", TypeOfLevel);
    v("TileAmount", TileAmount);
    v("TilesOfLevel", TilesOfLevel);
    v("undoBtn", undoBtn);
    v("UndoPos", UndoPos);
    v("countWinVoice", countWinVoice);
    v("undoIndex", undoIndex);
    v("oldParent", oldParent);
    v("countVoice", countVoice);
}

}  // namespace proto
