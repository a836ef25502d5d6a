#pragma once
// One picture tile of the board: made from the level's tile template under its
// floor container, it flies in when the board starts, shows its kind's
// picture, reacts to the pointer while nothing of a higher floor covers it, and
// runs the tweens that carry it into the bar, clear it, bring it back (undo)
// and change its picture (shuffle).
//
// Drawing: the background, icon and shadow share one sorting layer and order.
// On the board the layer is "Floor" + (floor + 1) ("Tut" for a tutorial tile)
// and the order 400 + x - 20 y; in flight and in the bar "Move" ("TutMove")
// with order 10 x the bar index; hovered "Hover" ("TutHover").
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/MouseHandler2D.h"
#include "engine/tween/Sequence.h"
#include "tilegame/play/TileEnums.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class ItemTileCheckCollision;

class ItemTile : public engine::Component, public engine::MouseHandler2D {
    ENGINE_COMPONENT(ItemTile)
public:
    static constexpr float TILE_SIZE = 1.2f;
    static constexpr float kTouchEnableDelay = 0.1f;

    engine::Ref<engine::SpriteRenderer> bg;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::SpriteRenderer> shadow;
    engine::Ref<engine::GameObject> objGroup;
    engine::Ref<ItemTileCheckCollision> itemTileCheckCollision;
    int indexOnMap = 0;
    int indexShowTile = 0;
    int floorIndex = 0;
    engine::Vec2i posTile{};
    std::shared_ptr<ItemData> itemData;
    float pZ = 0;
    engine::Ref<engine::BoxCollider2D> touchCollider2D;
    ITEMTILE_STATE itemTileState = ITEMTILE_STATE::START;
    bool isCheckTouchCount = false;
    bool isMouseDown = false;
    engine::Sequence moveToSlot_Sequence, match_Sequence, moveUndo_Sequence, moveShuffle_Sequence;
    bool isTileTutorial = false;

    void InitTile(int indexShow, int indexOnMap, int floorIndex, engine::Vec2i posTile,
                  std::shared_ptr<ItemData> itemData);
    void ShowTile();

    void SetTouch_Avaiable(bool on);
    // 0.1 s later the tile becomes tappable and loses its shadow, if it is
    // then still on the board and uncovered.
    void SetTouch_Enable();
    void SetShadow_Avaiable(bool on);
    bool GetTouch_Avaiable() const;

    void SetTouchItemTile();

    void SetLayer_Floor();
    void SetLayer_Move();
    void SetLayer_Hover();
    void SetOrderLayer_Floor();
    void SetOrderLayer_Move(int indexSlot);
    void ResetPosSlot(int indexSlot) { SetOrderLayer_Move(indexSlot); }

    void SetMoveToSlot(int indexSlot);
    void SetItemTile_Match3(std::function<void()> callback);
    void SetItemTile_Undo();
    void SetItemTile_Undo_Now();
    void SetItemTile_Shuffle(std::shared_ptr<ItemData> newItemData);
    void SetItemTileSuggest();
    void SetItemTileTut();

    // The resting place on the board: (1.2 x, 1.2 y, pZ).
    engine::Vec3 FloorPosition() const;
    // Sorting layer and order of the tile's pictures.
    std::string sortingLayerName() const;
    int sortingOrder() const;
    // The sensor object (null before the template wired it).
    engine::GameObject* sensorObject() const;
    // Resource path of the icon of a kind in the current theme: "Sprite/fruits/7".
    static std::string IconPath(const ItemData& kind);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseUpAsButton() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void LoadIcon();
    void SetLayer(const std::string& layer);
    void SetSensorActive(bool on);
    void ResetSensorPosition();
    // Stops the tile's running tweens; the icon always shows the tile's own kind
    // afterwards, even when a shuffle was stopped before it changed the picture.
    void KillTweens();
    void LandOnFloor();
    bool TutorialsAllowTouch() const;
    bool IsHovered() const;
    void EndHover();
    float RandomAngle() const;
};
