#pragma once
// Small steps the pickers and the shop share.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIView;

namespace pickerview {

// A source name in upper case, as language keys spell it.
std::string Upper(std::string s);
// Closes the view's popup controller; a view shown without one destroys
// its own object.
void CloseView(UIView* view);
// Scales the image by max(canvas width / its width, canvas height / its
// height) and centres it, so that it covers the canvas.
void CoverCanvas(engine::Image* image, engine::Rect canvas);
// Makes the image as wide as the text's font size plus the text's width,
// measured in the text's own font (a Latin font cannot measure a Chinese
// title).
void FitWidthToText(engine::Image* image, const engine::Text* text);

}  // namespace pickerview
