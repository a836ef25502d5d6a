/*
 * Supplies what the layout components share: the test whether a pass may run, and measurements in
 * the units of the element. Derived LayOut methods call Enable first and leave the element alone
 * when it refuses. IsSprite then decides between canvas units and world units, which
 * AdBannerHeight and CanvasToElement follow.
 */
#include "uikit/layout/LayOutBase.h"

#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "foundation/Device.h"
#include "platform/ads/AdKitCommon.h"
#include "uikit/widget/UISprite.h"
#include "uikit/layout/LayOutUtil.h"

ENGINE_REGISTER_COMPONENT(LayOutBase);

bool LayOutBase::IsLandscape() { return Device::isLandscape(); }

// The orientation is read on each call, so a rotation takes effect at the next pass. With both
// isOnlyFor flags set, one of them refuses in either orientation.
bool LayOutBase::Enable() const {
    if (!enableLayout) return false;
    bool landscape = IsLandscape();
    if (isOnlyForLandscape && !landscape) return false;
    if (isOnlyForPortrait && landscape) return false;
    return true;
}

bool LayOutBase::IsUseLandscape() const { return enableLandscape && IsLandscape(); }

int LayOutBase::GetChildCount(bool includeHide) const {
    return LayOutUtil::main().GetChildCount(gameObject(), includeHide);
}

bool LayOutBase::IsSprite() const {
    return gameObject()->GetComponent<Vantor::Game::UISprite>() ||
           gameObject()->GetComponent<engine::SpriteRenderer>();
}

engine::SpriteRenderer* LayOutBase::GetSpriteRenderer(engine::GameObject* obj) {
    if (!obj) return nullptr;
    // A UISprite takes precedence and hands out its own renderer; a bare SpriteRenderer is looked
    // up only without one.
    if (auto* sp = obj->GetComponent<Vantor::Game::UISprite>()) return sp->GetSpriteRenderer();
    return obj->GetComponent<engine::SpriteRenderer>();
}

float LayOutBase::AdBannerHeight() const {
    return IsSprite() ? AdKitCommon::main().heightAdWorld : AdKitCommon::main().heightAdCanvas;
}

engine::Vec2 LayOutBase::CanvasToElement(engine::Vec2 v) const {
    if (!IsSprite()) return v;
    AppSceneBase* root = AppSceneBase::main();
    engine::Camera* cam = root ? root->mainCamera.get() : nullptr;
    // Without a scene root or main camera there is no scale to convert by, so the canvas value is
    // returned unchanged.
    if (!cam) return v;
    return {Common::CanvasToWorldWidth(*cam, root->sizeCanvas, v.x),
            Common::CanvasToWorldHeight(*cam, root->sizeCanvas, v.y)};
}

engine::RectTransform* LayOutBase::rectTransform() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

// Derived classes call this before visiting their own fields, so a field added here reaches them
// too.
void LayOutBase::VisitFields(engine::FieldVisitor& v) {
    v("dispLayVertical", dispLayVertical);
    v("dispLayHorizontal", dispLayHorizontal);
    v("enableLayout", enableLayout);
    v("enableHide", enableHide);
    v("enableLandscape", enableLandscape);
    v("enableOffsetAdBanner", enableOffsetAdBanner);
    v("enableOffsetScreen", enableOffsetScreen);
    v("isOnlyForLandscape", isOnlyForLandscape);
    v("isOnlyForPortrait", isOnlyForPortrait);
    v("space", space);
    v("childAlignment", childAlignment);
    v("align", align);
    v("alignX", alignX);
    v("alignY", alignY);
}
