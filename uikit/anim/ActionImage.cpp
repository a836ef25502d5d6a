/*
 * Plays a list of pictures at an even pace on a clock of its own instead of the base's percentage.
 * UpdateAction gathers frame time until one picture's share has passed, UpdateImage shows the
 * picture at index, and after the last one OnFinish either loops or ends the action. Waking clears
 * the list, so pictures have to be added afterwards.
 */
#include "uikit/anim/ActionImage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TextureCache.h"
#include "foundation/TextureUtil.h"

ENGINE_REGISTER_COMPONENT(ActionImage);

void ActionImage::InitAction() {
    listPic.clear();
    index = 0;
    // With this off the base Update leaves percentage at 0, so the end of a pass comes from index
    // reaching the end of the list.
    isUpdateByPercent = false;
    percentage = 0;
    deltaTime = 0;
    engine::Log::Debug(engine::Log::Cat("ActionImage:InitAction index=", index));
}

void ActionImage::UpdateAction() {
    if (listPic.empty()) return;
    // Worked out anew each time, so a changed list or duration takes effect while running: 2
    // seconds over 8 pictures gives 0.25 each.
    animationTimeDelay = duration / static_cast<float>(listPic.size());
    deltaTime += engine::Time::deltaTime();
    if (deltaTime < animationTimeDelay) return;
    deltaTime = 0;
    // Shown before index moves on, so picture 0 appears after the first delay, and with 3 pictures
    // OnFinish runs in the same frame that shows picture 2.
    UpdateImage();
    index++;
    if (index >= static_cast<int>(listPic.size())) {
        // OnFinish may remove a non-looping action; the index is its own
        // field and still safe to write until the end of the frame.
        OnFinish();
        index = 0;
    }
}

void ActionImage::UpdateImage() {
    // The method and index are both public, so the range is checked here as well.
    if (index < 0 || index >= static_cast<int>(listPic.size())) return;
    auto tex = TextureCache::main().Load(listPic[index], true);
    if (!tex) engine::Log::Debug(engine::Log::Cat("UpdateImage:index=", index, " tex=null"));
    engine::GameObject* go = gameObject();
    // A sprite renderer takes precedence and returns early, so the resizing at the end does not
    // apply to it.
    if (auto* sr = go->GetComponent<engine::SpriteRenderer>()) {
        if (tex) sr->sprite = TextureUtil::CreateSpriteFromTex(tex);
        return;
    }
    if (!tex) return;
    if (auto* image = go->GetComponent<engine::Image>())
        image->sprite = TextureUtil::CreateSpriteFromTex(tex);
    else if (auto* raw = go->GetComponent<engine::RawImage>())
        raw->texture = tex;
    // The rect follows each picture's pixel size: a 64 by 32 texture gives a sizeDelta of 64 by
    // 32.
    engine::RectTransform::Of(go)->set_sizeDelta(
        {static_cast<float>(tex->width()), static_cast<float>(tex->height())});
}

void ActionImage::OnActionComplete() { SetTargetActive(true); }

void ActionImage::VisitFields(engine::FieldVisitor& v) {
    ActionBase::VisitFields(v);
    v("count", count);
    v("count_step", count_step);
    v("listPic", listPic);
    v("deltaTime", deltaTime);
    v("animationTimeDelay", animationTimeDelay);
}
