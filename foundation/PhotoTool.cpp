/*
 * Takes the picture by changing the live scene for a moment and then putting it back.
 * TakePhotoTexture2D notes every layer, moves the objects to the photo layer, measures their
 * sprites, renders with a temporary camera, saves the file and restores the layers. The render has
 * to come before the restore, since the camera finds the objects by that layer. TakePhotoSprite
 * goes through the same path, so it writes the file too.
 */
#include "foundation/PhotoTool.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRaw.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/TextureUtil.h"

using engine::GameObject;
using engine::Log;
using engine::Vec3;

ENGINE_REGISTER_COMPONENT(PhotoTool);

namespace {
engine::Ref<PhotoTool>& Slot() {
    static engine::Ref<PhotoTool> s;
    return s;
}

// Visits obj itself and then each descendant, depth first, so the root is covered by the same
// callback.
void Walk(GameObject* obj, const std::function<void(GameObject*)>& fn) {
    fn(obj);
    for (auto* c : obj->children()) Walk(c, fn);
}
}  // namespace

PhotoTool* PhotoTool::instance() { return Slot().get(); }

void PhotoTool::Awake() { Slot() = this; }

std::shared_ptr<engine::Texture> PhotoTool::TakePhotoTexture2D(GameObject* obj) {
    if (!obj) return nullptr;
    std::map<GameObject*, int> layers;
    Walk(obj, [&](GameObject* o) {
        // The old layer is kept for each object separately, since a child may be on another layer
        // than its parent.
        layers[o] = o->layer();
        o->set_layer(kPhotoLayer);
    });
    bool any = false;
    for (auto* sr : obj->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Bounds b = sr->bounds();
        Vec3 lo = b.min(), hi = b.max();
        // The first box replaces the corners left in the members by an earlier photo; later boxes
        // only widen them. Boxes from -1 to 2 and from 0 to 5 on x give -1 to 5, so size 6 and
        // center 2.
        if (!any) pMin = lo, pMax = hi, any = true;
        pMin = {std::min(pMin.x, lo.x), std::min(pMin.y, lo.y), std::min(pMin.z, lo.z)};
        pMax = {std::max(pMax.x, hi.x), std::max(pMax.y, hi.y), std::max(pMax.z, hi.z)};
    }
    Vec3 size = pMax - pMin;
    center = (pMin + pMax) / 2;
    Log::Debug(Log::Cat("size>(", size.x, ", ", size.y, ", ", size.z, ")"));
    Log::Debug(Log::Cat("center>(", center.x, ", ", center.y, ", ", center.z, ")"));

    auto* camObj = GameObject::Create("CameraPhoto");
    // The camera stands before the box on the lower z side. With center z 0 and depth 2 it is at
    // -12, which is 11 units from the near face at -1.
    camObj->set_position({center.x, center.y, center.z - (size.z + 10)});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->cullingMask = 1 << kPhotoLayer;
    cam->clearFlags = engine::Camera::ClearFlags::SolidColor;
    cam->orthographic = true;
    // The picture is square, so the larger of width and height sets the view; the floor of 0.01
    // keeps the view from having no size when both are zero.
    cam->orthographicSize = std::max({size.x, size.y, 0.01f});
    cam->depth = -1000;
    auto tex = std::make_shared<engine::FormattedTexture>(kSize, kSize, engine::TextureFormat::RGB24);
    engine::Renderer::Get().RenderCamera(cam, *tex);
    auto& px = tex->pixels();
    // The fourth byte of each group of four becomes 255 before saving, so the file and the
    // returned texture agree.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    TextureUtil::SaveTextureToFile(*tex, engine::Application::persistentDataPath() + "/Screenshot.png");
    engine::Destroy(camObj);
    for (auto& [o, layer] : layers) o->set_layer(layer);
    return tex;
}

std::shared_ptr<engine::Sprite> PhotoTool::TakePhotoSprite(GameObject* obj) {
    return TextureUtil::CreateSpriteFromTex(TakePhotoTexture2D(obj));
}
