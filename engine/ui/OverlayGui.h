#pragma once
// Immediate-mode labels over the finished frame, for development overlays.
// A component calls Label in every frame it wants the label seen (from
// Update or LateUpdate); the labels given since the current frame began are
// drawn on top of everything, overlay canvases included, by every render
// until the next frame begins. Rectangles are screen pixels with the origin
// at the top left and y down, as immediate-mode GUIs count; the text starts
// at the rectangle's top left, breaks at its width and is cut at its edges.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

class OverlayGui {
public:
    struct LabelItem {
        Rect rect;
        std::string text;
        Color color;
        int fontSize = 0;
    };

    static void Label(Rect rect, const std::string& text, Color color, int fontSize);
    // The labels the renders of this frame draw.
    static const std::vector<LabelItem>& labels();
    // Draws them into a screen-sized target (the renderer calls this).
    static void Draw(Texture& target);
};

}  // namespace engine
