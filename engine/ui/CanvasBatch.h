#pragma once
// The drawn elements of one canvas batch in drawing order (later ones on top),
// each with its local-to-screen map, clip rectangle and the group state above
// it. The renderer draws these; the UI event system hit-tests them backwards.
#include <vector>

#include "engine/render/Raster.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    Affine2 toScreen;
    PixelRect clip = PixelRect::Everything();
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool visible = true;  // false for the hidden graphic of a Mask
};

// Appends the elements of `canvas`'s batch: its active subtree, without the
// subtrees of nested canvases that draw as batches of their own.
void CollectCanvasBatch(Canvas* canvas, std::vector<UIDrawItem>& out);

// The local-to-screen map of any object under a canvas (identity parts for
// objects outside one).
Affine2 ScreenMapOf(const GameObject* go);

}  // namespace engine
