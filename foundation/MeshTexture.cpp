/*
 * Builds a mesh of equal-sized quads, one centred on each stored point. Awake must run first: it
 * creates the point list and the material and adds the origin as first point. Size and texture
 * changes rebuild the mesh through Draw, while AddPoint only stores its point, which appears at
 * the next Draw.
 */
#include "foundation/MeshTexture.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(MeshTexture);

void MeshTexture::Awake() {
    listPoint = std::make_unique<std::vector<engine::Vec3>>();
    matDefault = std::make_shared<Material>();
    matDefault->shader = "Custom/MeshTexture";
    mat = matDefault;
    AddPoint({0, 0, 0});
}

void MeshTexture::AddPoint(engine::Vec3 point) {
    if (!listPoint) {
        engine::Log::Debug("AddPoint:listPoint=null");
        return;
    }
    listPoint->push_back(point);
}

void MeshTexture::UpdateSize(float w, float h) {
    width = w;
    height = h;
    Draw();
}

void MeshTexture::UpdateTexture(std::shared_ptr<engine::Texture> tex) {
    // A null texture keeps the current picture and size.
    if (!tex) return;
    texMain = tex;
    if (mat) mat->mainTex = tex;
    // A 200 x 100 pixel texture gives a quad of 2 x 1.
    width = tex->width() / 100.f;
    height = tex->height() / 100.f;
    Draw();
}

void MeshTexture::Draw() {
    mesh = {};
    if (!listPoint) return;
    for (const engine::Vec3& p : *listPoint) {
        int base = static_cast<int>(mesh.vertices.size());
        float hw = width / 2, hh = height / 2;
        mesh.vertices.insert(mesh.vertices.end(), {{p.x - hw, p.y - hh, 0}, {p.x + hw, p.y - hh, 0},
                                                   {p.x - hw, p.y + hh, 0}, {p.x + hw, p.y + hh, 0}});
        mesh.uv.insert(mesh.uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // The corners are bottom left, bottom right, top left, top right. The second quad starts
        // at base 4, so its triangles are 6, 5, 4 and 6, 7, 5.
        mesh.triangles.insert(mesh.triangles.end(), {base + 2, base + 1, base, base + 2, base + 3, base + 1});
    }
    vertices = mesh.vertices;
    triangles = mesh.triangles;
}

void MeshTexture::EnableTouch(bool enable) { meshCollider = enable; }
