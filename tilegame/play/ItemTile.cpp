/*
 * Moves one tile through its states: it flies in as START_TO_FLOOR, rests as FLOOR, leaves as
 * MOVE_TO_SLOT and arrives as SLOT; an undo leads back to FLOOR. Pointer events end in one tap
 * routine, which checks the game state, the tutorials and the room in the bar before it hands the
 * tile to the board. The flights are tween sequences whose completion callbacks set the next state
 * or report back, so stopping a flight also drops its arrival. InitTile has to run first, since
 * the resting place, layer, order and icon are all computed from the fields it stores.
 */
#include "tilegame/play/ItemTile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GameLevelManager.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/ItemTileCheckCollision.h"
#include "tilegame/play/SoundManager.h"

using engine::Ease;
using engine::GameObject;
using engine::Log;
using engine::Vec3;
namespace tween = engine::tween;

ENGINE_REGISTER_COMPONENT(ItemTile);

namespace {
// Rest position of the sensor under its parent, written again at each switch of layer, touch or
// sensor, so that it does not keep an offset.
const Vec3 kSensorLocal{0, 0, 0.5f};
// Awake registers the delayed method under this name and SetTouch_Enable invokes it by the same
// name; the two have to stay equal.
constexpr const char* kTouchEnableMethod = "SetTouch_Enable_Now";
}  // namespace

// The four sequences are not visited: they only hold running tweens.
void ItemTile::VisitFields(engine::FieldVisitor& v) {
    v("bg", bg);
    v("icon", icon);
    v("shadow", shadow);
    v("objGroup", objGroup);
    v("itemTileCheckCollision", itemTileCheckCollision);
    v("indexOnMap", indexOnMap);
    v("indexShowTile", indexShowTile);
    v("floorIndex", floorIndex);
    v("posTile", posTile);
    v("itemData", itemData);
    v("pZ", pZ);
    v("touchCollider2D", touchCollider2D);
    v("itemTileState", itemTileState);
    v("isCheckTouchCount", isCheckTouchCount);
    v("isMouseDown", isMouseDown);
    v("isTileTutorial", isTileTutorial);
}

void ItemTile::OnDestroy() {
    // The tweens of the group would otherwise outlive a tile cleared with its slot.
    tween::Kill(gameObject());
    if (objGroup) tween::Kill(objGroup.get());
    // Drops a pending SetTouch_Enable call, whose registered lambda holds a raw `this`.
    CancelInvoke();
}

void ItemTile::Awake() {
    touchCollider2D = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (touchCollider2D) touchCollider2D->set_enabled(true);
    else Log::Error("ItemTile " + gameObject()->name() + ": no 2D collider of its own");
    // The collider is already on, but a tap also needs FLOOR, so the tile does not react until
    // ShowTile's flight has ended.
    itemTileState = ITEMTILE_STATE::START;
    // Fills in the back link only when it is empty; a link that is already set is kept.
    if (itemTileCheckCollision && !itemTileCheckCollision->itemTile) itemTileCheckCollision->itemTile = this;
    SetSensorActive(false);
    // Runs 0.1 s after SetTouch_Enable, so the conditions are tested again here and not taken from
    // the moment of the request.
    RegisterMethod(kTouchEnableMethod, [this] {
        // A tile that left the board or was covered again meanwhile stays as it is.
        if (itemTileState != ITEMTILE_STATE::FLOOR) return;
        if (itemTileCheckCollision && itemTileCheckCollision->countCollision > 0) return;
        SetTouch_Avaiable(true);
        SetShadow_Avaiable(false);
    });
}

// ------------------------------------------------------------------ set-up

void ItemTile::InitTile(int indexShow, int indexMap, int floor, engine::Vec2i cell, std::shared_ptr<ItemData> kind) {
    // All fields are stored before the calls below: LoadIcon reads itemData, and ShowTile reaches
    // posTile and pZ through FloorPosition.
    indexShowTile = indexShow;
    indexOnMap = indexMap;
    floorIndex = floor;
    posTile = cell;
    itemData = std::move(kind);
    // Gives each map index its own depth: index 5 rests at z 795, index 6 at 794.
    pZ = 800.0f - static_cast<float>(indexOnMap);
    LoadIcon();
    gameObject()->set_localPosition({TILE_SIZE * posTile.x, TILE_SIZE * posTile.y, 50.0f - 5.0f * floorIndex});
    SetOrderLayer_Floor();
    SetLayer_Floor();
    ShowTile();
}

// Places the tile off its cell and lets it fly to rest. The floor picks the side and the delay:
// floor 2 waits 0.08 s and lands 1.08 s after the call. A floor without an entry in the list is
// logged and comes from the top.
void ItemTile::ShowTile() {
    itemTileState = ITEMTILE_STATE::START_TO_FLOOR;
    START_MOVE_TYPE dir = START_MOVE_TYPE::TOP;
    const auto& dirs = ConfigTile::listStartMoveType;
    if (floorIndex >= 0 && floorIndex < static_cast<int>(dirs.size())) dir = dirs[static_cast<size_t>(floorIndex)];
    else Log::Error("ItemTile " + gameObject()->name() + ": no entry direction for floor " + std::to_string(floorIndex));
    Vec3 rest = FloorPosition();
    Vec3 start = rest;
    switch (dir) {
        case START_MOVE_TYPE::TOP: start.y += 20; break;
        case START_MOVE_TYPE::BOTTOM: start.y -= 20; break;
        case START_MOVE_TYPE::LEFT: start.x -= 12; break;
        case START_MOVE_TYPE::RIGHT: start.x += 12; break;
    }
    gameObject()->set_localPosition(start);
    tween::LocalMove(gameObject(), rest, 1.0f)
        .SetEase(Ease::InBack)
        .SetDelay(floorIndex * 0.04f)
        .OnComplete([this] {
            // Only now can the tile be tapped, and only now does its sensor take part in the cover
            // test; in flight it would pass over other tiles.
            itemTileState = ITEMTILE_STATE::FLOOR;
            SetSensorActive(true);
        });
}

Vec3 ItemTile::FloorPosition() const { return {TILE_SIZE * posTile.x, TILE_SIZE * posTile.y, pZ}; }

std::string ItemTile::IconPath(const ItemData& kind) {
    // The number of the enum value is the file name, so renumbering the item types would change
    // which picture each kind loads.
    return std::string("Sprite/") + ToString(ConfigTile::currTheme) + "/" + std::to_string(static_cast<int>(kind.itemType));
}

// Without item data the picture is cleared; a sprite that fails to load is logged with its path
// and leaves the icon empty.
void ItemTile::LoadIcon() {
    if (!icon) return;
    if (!itemData) {
        icon->sprite = nullptr;
        return;
    }
    const std::string path = IconPath(*itemData);
    icon->sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!icon->sprite) Log::Error("ItemTile: missing tile icon " + path);
}

// ------------------------------------------------------------------ touch and cover

engine::GameObject* ItemTile::sensorObject() const {
    return itemTileCheckCollision ? itemTileCheckCollision->gameObject() : nullptr;
}

void ItemTile::ResetSensorPosition() {
    if (GameObject* s = sensorObject()) s->set_localPosition(kSensorLocal);
}

void ItemTile::SetSensorActive(bool on) {
    if (GameObject* s = sensorObject()) {
        // The position is restored before the sensor is switched on, so it starts out in the right
        // place.
        s->set_localPosition(kSensorLocal);
        s->SetActive(on);
    }
}

// Switches only the tile's own collider; the state and the sensor's active flag stay as they are,
// and a tap must still pass the checks in SetTouchItemTile.
void ItemTile::SetTouch_Avaiable(bool on) {
    ResetSensorPosition();
    if (touchCollider2D) touchCollider2D->set_enabled(on);
}

void ItemTile::SetTouch_Enable() { Invoke(kTouchEnableMethod, kTouchEnableDelay); }

void ItemTile::SetShadow_Avaiable(bool on) {
    if (shadow) shadow->gameObject()->SetActive(on);
}

bool ItemTile::GetTouch_Avaiable() const { return touchCollider2D && touchCollider2D->enabled(); }

// Tutorial 1 lets through only the tiles marked for it. Tutorials 2 to 4 hold back every tile, but
// only while their own isShowTut flag is set.
bool ItemTile::TutorialsAllowTouch() const {
    if (ConfigTile::CheckTutorial_1() && !isTileTutorial) return false;
    if (ConfigTile::CheckTutorial_2() && ConfigTile::isShowTut2) return false;
    if (ConfigTile::CheckTutorial_3() && ConfigTile::isShowTut3) return false;
    if (ConfigTile::CheckTutorial_4() && ConfigTile::isShowTut4) return false;
    return true;
}

// One release can arrive twice, through OnMouseUp and OnMouseUpAsButton. Once the first call is
// accepted the state is no longer FLOOR, so the second returns at the first test.
void ItemTile::SetTouchItemTile() {
    if (ConfigTile::gameState != GAME_STATE::PLAYING || itemTileState != ITEMTILE_STATE::FLOOR) return;
    GameLevelManager* board = GameLevelManager::instance.get();
    // The tutorial hears of the tap before the tests below, so it is told even when the bar then
    // refuses the tile.
    if (isTileTutorial && board) board->SetNextTut1(this);
    if (!TutorialsAllowTouch()) return;
    if (!board) {
        Log::Error("ItemTile " + gameObject()->name() + ": tapped without a board");
        return;
    }
    if (!board->IsItemTileMoveToSlot()) {
        Log::Debug("Chua the chuyen xuong slot");
        return;
    }
    // From here on the tap is accepted; a refused one leaves the hand guide showing and makes no
    // click sound.
    if (GamePlayManager* play = GamePlayManager::instance.get()) play->HideTut_HandGuide();
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound_BlockClick();
    SetSensorActive(false);
    SetLayer_Move();
    SetTouch_Avaiable(false);
    SetShadow_Avaiable(false);
    // Set before the board is called, so that whatever AddItemSlot does already finds the tile off
    // the floor.
    itemTileState = ITEMTILE_STATE::MOVE_TO_SLOT;
    board->AddItemSlot(this);
}

// The same departure as an accepted tap, but without its tests of game state, tile state,
// tutorials and room: the caller must have made sure of them.
void ItemTile::SetItemTileSuggest() {
    SetSensorActive(false);
    SetLayer_Move();
    SetTouch_Avaiable(false);
    SetShadow_Avaiable(false);
    itemTileState = ITEMTILE_STATE::MOVE_TO_SLOT;
    if (GameLevelManager* board = GameLevelManager::instance.get()) board->AddItemSlot(this);
    else Log::Error("ItemTile " + gameObject()->name() + ": suggested without a board");
}

// ------------------------------------------------------------------ layers

void ItemTile::SetLayer(const std::string& layer) {
    for (auto* r : {bg.get(), icon.get(), shadow.get()})
        if (r) r->sortingLayerName = layer;
    ResetSensorPosition();
}

void ItemTile::SetLayer_Floor() {
    SetLayer(isTileTutorial ? "Tut" : "Floor" + std::to_string(floorIndex + 1));
    // Also forgets a press: when a hovered tile is left, EndHover comes through here, and a later
    // OnMouseUp no longer counts as a tap.
    isMouseDown = false;
}

void ItemTile::SetLayer_Move() { SetLayer(isTileTutorial ? "TutMove" : "Move"); }

void ItemTile::SetLayer_Hover() { SetLayer(isTileTutorial ? "TutHover" : "Hover"); }

void ItemTile::SetItemTileTut() {
    isTileTutorial = true;
    SetLayer("Tut");
}

void ItemTile::SetOrderLayer_Floor() {
    // One row down adds 20 and one column right adds 1: cell (3, 2) gets 363, cell (3, 1) gets
    // 383. Rows keep separate ranges as long as a floor is at most 20 columns wide.
    const int order = 400 + posTile.x - 20 * posTile.y;
    for (auto* r : {bg.get(), icon.get(), shadow.get()})
        if (r) r->sortingOrder = order;
}

void ItemTile::SetOrderLayer_Move(int indexSlot) {
    // Steps of 10 per bar place: index 3 gives 30.
    for (auto* r : {bg.get(), icon.get(), shadow.get()})
        if (r) r->sortingOrder = 10 * indexSlot;
}

std::string ItemTile::sortingLayerName() const { return bg ? bg->sortingLayerName : std::string(); }
int ItemTile::sortingOrder() const { return bg ? bg->sortingOrder : 0; }

// ------------------------------------------------------------------ pointer

bool ItemTile::IsHovered() const {
    // The layer name itself is the hover flag, so any change to another layer ends the hover
    // without further bookkeeping.
    return bg && bg->sortingLayerName == (isTileTutorial ? "TutHover" : "Hover");
}

void ItemTile::EndHover() {
    SetLayer_Floor();
    if (objGroup) tween::Scale(objGroup.get(), 1.0f, 0.1f).SetEase(Ease::Linear);
}

void ItemTile::OnMouseDown() {
    isMouseDown = true;
    Log::Debug("OnMouseDown " + gameObject()->name());
}

void ItemTile::OnMouseUp() {
    if (isMouseDown) {
        isMouseDown = false;
        Log::Debug("OnMouseUp " + gameObject()->name());
        SetTouchItemTile();
    }
    // Must follow the tap: an accepted tile is by now on the move layer, so this test fails and
    // EndHover does not pull it back to the floor layer.
    if (IsHovered()) EndHover();
}

void ItemTile::OnMouseUpAsButton() { SetTouchItemTile(); }

void ItemTile::OnMouseEnter() {
    if (ConfigTile::gameState != GAME_STATE::PLAYING || itemTileState != ITEMTILE_STATE::FLOOR) return;
    // Hovering needs at least one touch, so a pointer that merely passes over leaves the tile
    // unchanged.
    if (!TutorialsAllowTouch() || engine::Input::touchCount() < 1) return;
    SetLayer_Hover();
    if (objGroup) tween::Scale(objGroup.get(), 1.1f, 0.1f).SetEase(Ease::Linear);
}

void ItemTile::OnMouseExit() {
    if (IsHovered()) EndHover();
}

// Remembers that a touch was seen and ends the hover on the first frame without one, for the case
// that neither an exit nor a release event reached the tile.
void ItemTile::Update() {
    if (engine::Input::touchCount() > 0) {
        isCheckTouchCount = true;
    } else if (isCheckTouchCount) {
        isCheckTouchCount = false;
        if (IsHovered()) EndHover();
    }
}

// ------------------------------------------------------------------ tweens

float ItemTile::RandomAngle() const { return engine::Random::Range(10.0f, 15.0f); }

// Stops tweens on both targets, the tile (position) and the group (scale, tilt). Values stay where
// they were: stopped at 0.1 s of a move to the bar, the group keeps scale 1.1 and its tilt.
void ItemTile::KillTweens() {
    tween::Kill(gameObject());
    if (objGroup) tween::Kill(objGroup.get());
    LoadIcon();
}

// Flies to the origin of the current parent, so the tile must already hang under its slot. The
// group swells and tilts until 0.1 s and settles by 0.3 s, when the move ends too.
void ItemTile::SetMoveToSlot(int indexSlot) {
    KillTweens();
    SetOrderLayer_Move(indexSlot);
    SetLayer_Move();
    GameObject* group = objGroup ? objGroup.get() : gameObject();
    const float angle = RandomAngle();
    moveToSlot_Sequence = tween::NewSequence();
    moveToSlot_Sequence.SetLink(gameObject())
        .Insert(0, tween::Scale(group, 1.1f, 0.1f).SetEase(Ease::OutQuad))
        .Insert(0, tween::LocalRotateZ(group, angle, 0.1f))
        .Insert(0.1f, tween::Scale(group, 1.0f, 0.2f).SetEase(Ease::InQuad))
        .Insert(0.1f, tween::LocalRotateZ(group, 0, 0.2f).SetEase(Ease::InQuad))
        .InsertCallback(0.1f, [] {
            if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Wind();
        })
        .Insert(0, tween::LocalMove(gameObject(), {0, 0, 0}, 0.3f).SetEase(Ease::OutQuad))
        .OnComplete([this] {
            // The state changes before the board is told, so its handling of the arrival sees this
            // tile as SLOT.
            itemTileState = ITEMTILE_STATE::SLOT;
            if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_BlockMoveFinish();
            if (GameLevelManager* board = GameLevelManager::instance.get()) board->SetMoveItemSlot_Finished(this);
        });
}

void ItemTile::SetItemTile_Match3(std::function<void()> callback) {
    // A tile cleared while still flying to its slot ends its flight inside the
    // clear: its arrival (sound, match test) never comes.
    KillTweens();
    GameObject* group = objGroup ? objGroup.get() : gameObject();
    const float angle = RandomAngle();
    match_Sequence = tween::NewSequence();
    // A tile already at its slot's origin needs no move; one caught in flight covers the rest of
    // the way while it shrinks.
    if (gameObject()->localPosition() != Vec3{0, 0, 0})
        match_Sequence.Insert(0, tween::LocalMove(gameObject(), {0, 0, 0}, 0.3f).SetEase(Ease::OutQuad));
    match_Sequence.SetLink(gameObject())
        .Insert(0, tween::Scale(group, 1.1f, 0.1f).SetEase(Ease::OutQuad))
        .Insert(0, tween::LocalRotateZ(group, angle, 0.1f))
        .Insert(0.1f, tween::Scale(group, 0.0f, 0.2f).SetEase(Ease::InQuad))
        .Insert(0.1f, tween::LocalRotateZ(group, 0, 0.2f).SetEase(Ease::InQuad))
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

// Shared end of both undo paths; the state is set by them beforehand. The shadow is not touched,
// as it was switched off when the tile left the board.
void ItemTile::LandOnFloor() {
    SetTouch_Avaiable(true);
    SetOrderLayer_Floor();
    SetLayer_Floor();
    SetSensorActive(true);
}

// The target is a local position, so the tile must be back under its floor container before the
// call. Tilt and scale settle at 0.15 s, the move ends at 0.2 s, and until then the state is not
// FLOOR and taps are refused.
void ItemTile::SetItemTile_Undo() {
    KillTweens();
    SetOrderLayer_Move(0);
    SetLayer_Move();
    GameObject* group = objGroup ? objGroup.get() : gameObject();
    const float angle = RandomAngle();
    moveUndo_Sequence = tween::NewSequence();
    moveUndo_Sequence.SetLink(gameObject())
        .Insert(0, tween::Scale(group, 1.1f, 0.05f).SetEase(Ease::OutQuad))
        .Insert(0, tween::LocalRotateZ(group, angle, 0.05f))
        .Insert(0.05f, tween::Scale(group, 1.0f, 0.1f).SetEase(Ease::InQuad))
        .Insert(0.05f, tween::LocalRotateZ(group, 0, 0.1f).SetEase(Ease::InQuad))
        .Insert(0, tween::LocalMove(gameObject(), FloorPosition(), 0.2f).SetEase(Ease::OutQuad))
        .OnComplete([this] {
            itemTileState = ITEMTILE_STATE::FLOOR;
            LandOnFloor();
        });
}

void ItemTile::SetItemTile_Undo_Now() {
    // A flight still running would land the tile in the bar again later.
    KillTweens();
    // The stopped tweens may have left the group swollen, tilted or, after a broken-off clear,
    // shrunk, so both values are put back by hand.
    if (objGroup) {
        objGroup->set_localScale({1, 1, 1});
        objGroup->set_localEulerAngles({0, 0, 0});
    }
    gameObject()->set_localPosition(FloorPosition());
    itemTileState = ITEMTILE_STATE::FLOOR;
    LandOnFloor();
}

void ItemTile::SetItemTile_Shuffle(std::shared_ptr<ItemData> newItemData) {
    // The new kind counts at once, while the old picture stays visible for another 0.1 s.
    itemData = std::move(newItemData);
    GameObject* group = objGroup ? objGroup.get() : gameObject();
    const float angle = RandomAngle();
    moveShuffle_Sequence = tween::NewSequence();
    moveShuffle_Sequence.SetLink(gameObject())
        .Insert(0, tween::Scale(group, 0.0f, 0.1f).SetEase(Ease::OutQuad))
        .Insert(0, tween::LocalRotateZ(group, angle, 0.1f))
        .InsertCallback(0.1f, [this] { LoadIcon(); })
        .Insert(0.1f, tween::Scale(group, 1.0f, 0.2f).SetEase(Ease::InQuad))
        .Insert(0.1f, tween::LocalRotateZ(group, 0, 0.2f).SetEase(Ease::InQuad))
        .OnComplete([this] {
            // Puts the tile on its floor layer whatever its state, so a shuffle is only for tiles
            // that lie on the board.
            SetLayer_Floor();
            ResetSensorPosition();
        });
}
