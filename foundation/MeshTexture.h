#pragma once
// A view that shows one textured quad per point. The mesh is kept as plain
// data (vertices, texture coordinates, triangles) for whatever draws it: the
// engine has no mesh renderer, so the quads are built and measured here but
// not drawn yet. Touch is a flag that a mesh collider would follow.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "uikit/view/UIView.h"

namespace engine {
class Texture;
}

class MeshTexture : public UIView {
    ENGINE_COMPONENT(MeshTexture)
public:
    struct Mesh {
        std::vector<engine::Vec3> vertices;
        std::vector<engine::Vec2> uv;
        std::vector<int> triangles;
    };
    struct Material {
        std::string shader;
        std::shared_ptr<engine::Texture> mainTex;  // "_MainTex"
    };

    Mesh mesh;
    std::vector<engine::Vec3> vertices;
    std::vector<int> triangles;
    std::unique_ptr<std::vector<engine::Vec3>> listPoint;
    float width = 2, height = 2;
    bool meshCollider = false;
    std::shared_ptr<Material> mat, matDefault;
    std::shared_ptr<engine::Texture> texMain;

    void Awake() override;
    void AddPoint(engine::Vec3 point);
    void UpdateSize(float w, float h);
    // The quad takes the texture's pixel size / 100.
    void UpdateTexture(std::shared_ptr<engine::Texture> tex);
    void Draw();
    void EnableTouch(bool enable);
    std::shared_ptr<Material> GetMaterial() const { return mat; }
    void UpdateMaterial(std::shared_ptr<Material> m) { mat = std::move(m); }
    std::shared_ptr<engine::Texture> GetTexMain() const { return texMain; }
};
