/*
 * Turns an image key into a picture on a child sprite object: the key is looked up as a path, the
 * path is loaded as a texture, and the texture becomes the child's sprite and sets this object's
 * rectangle. LayOut then scales the child to the rectangle, so it has to run after each change of
 * size. A key that is blank or has no path leaves the current picture in place. Sizes convert at
 * 100 texture pixels to one world unit.
 */
#include "uikit/widget/UISprite.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Common.h"
#include "foundation/Device.h"
#include "foundation/ImageRes.h"
#include "foundation/TextureCache.h"
#include "foundation/TextureUtil.h"
#include "uikit/widget/WidgetRect.h"

namespace Vantor::Game {

ENGINE_REGISTER_COMPONENT(UISprite);

engine::SpriteRenderer* UISprite::GetSpriteRenderer() const {
    engine::GameObject* go = objSp.get() ? objSp.get() : gameObject();
    return go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Writes keyImage as well, since Awake and the blank-key case of UpdateImage read that field and
// not imageKey_.
void UISprite::set_imageKey(const std::string& key) {
    imageKey_ = key;
    keyImage = key;
    UpdateImageByKey(key);
}

void UISprite::Awake() {
    std::string key = keyImage;
    // The landscape key wins only when it is filled in; otherwise both orientations share
    // keyImage. The choice stays in a local, so keyImage is not changed.
    if (Device::isLandscape() && !Common::isBlankString(keyImageH)) key = keyImageH;
    UpdateImageByKey(key);
}

void UISprite::Start() {
    UIView::Start();
    LayOut();
}

void UISprite::UpdateImageByKey(const std::string& key) {
    std::string pic = Common::isBlankString(key) ? "" : ImageRes::main().GetImage(key);
    if (Common::isBlankString(pic)) return;
    UpdateImage(pic, key);
}

void UISprite::UpdateImage(const std::string& pic, const std::string& keyIn) {
    // The key serves only the log line below; the picture itself comes from pic.
    std::string key = Common::isBlankString(keyIn) ? keyImage : keyIn;
    if (Common::isBlankString(pic)) return;
    auto* rt = engine::RectTransform::Of(gameObject());
    // Has to be read before SetSize, which changes the offsets.
    auto kept = WidgetRect::KeptOffsets::Of(rt);
    texture = TextureCache::main().Load(pic, isCache);
    engine::SpriteRenderer* sr = objSp.get() ? objSp.get()->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sr && texture) sr->sprite = TextureUtil::CreateSpriteFromTex(texture);
    int texW = texture ? texture->width() : 0;
    // A 256 x 128 texture gives a rectangle of 2.56 x 1.28 units.
    if (texture) WidgetRect::SetSize(rt, {texture->width() / 100.0f, texture->height() / 100.0f});
    engine::Log::Debug(engine::Log::Cat("UISprite UpdateImage pic=", pic, "isBoard=",
                                        ImageRes::main().IsHasBoard(key) ? "True" : "False", " keyImage=", key,
                                        " tex.width=", texW));
    // A stretched rectangle gets its old extent back here, so LayOut must follow to scale the
    // sprite to the final size and not to the texture's.
    kept.RestoreIfStretched(rt);
    LayOut();
}

void UISprite::LayOut() {
    UIView::LayOut();
    if (!texture) return;
    engine::Vec2 size = engine::RectTransform::Of(gameObject())->size();
    float tw = texture->width() / 100.0f, th = texture->height() / 100.0f;
    if (engine::GameObject* sp = objSp.get()) {
        engine::Vec3 s = sp->localScale();
        // With a rectangle 5.12 units wide and a 256 pixel texture, sx is 5.12 / 2.56 = 2. A zero
        // on either side gives 1, which avoids a division by zero and a sprite collapsed to
        // nothing. The axes are scaled separately, so the picture can be distorted.
        float sx = (size.x == 0 || tw == 0) ? 1 : size.x / tw;
        float sy = (size.y == 0 || th == 0) ? 1 : size.y / th;
        sp->set_localScale({sx, sy, s.z});
    }
    if (gameObject()->name() == "LineG")
        engine::Log::Debug(engine::Log::Cat("UISprite sizeParent=(", size.x, ", ", size.y,
                                            ") this.name=", gameObject()->name()));
}

void UISprite::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("objSp", objSp);
    v("isCache", isCache);
    v("imageKey", imageKey_);
}

}  // namespace Vantor::Game
