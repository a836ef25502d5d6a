/*
 * Stateless helpers of the picker views: they spell language keys, close a view and size the
 * background and title bar images. UIGridPicker fits its bar in Start, once the title is set, and
 * covers the canvas on each LayOut.
 */
#include "screens/pickers/PickerViewUtil.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Common.h"
#include "uikit/popup/PopViewController.h"
#include "uikit/view/UIView.h"

using engine::RectTransform;

namespace pickerview {

std::string Upper(std::string s) {
    // std::toupper is undefined for negative values other than EOF, so the char goes through
    // unsigned char first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void CloseView(UIView* view) {
    if (!view) return;
    if (auto* pop = dynamic_cast<PopViewController*>(view->controller()))
        pop->Close();
    else
        engine::Destroy(view->gameObject());
}

void CoverCanvas(engine::Image* image, engine::Rect canvas) {
    if (!image) return;
    auto* rt = RectTransform::Of(image->gameObject());
    engine::Vec2 own = rt->size();
    // Empty sizes would divide by zero or scale to nothing, so the old scale then stays. The
    // larger ratio wins: a 1000x500 image on a 2000x1500 canvas gets max(2, 3) = 3 and becomes
    // 3000x1500, overflowing sideways.
    if (own.x > 0 && own.y > 0 && canvas.width > 0 && canvas.height > 0) {
        float scale = std::max(canvas.width / own.x, canvas.height / own.y);
        image->gameObject()->set_localScale({scale, scale, 1});
    }
    rt->set_anchoredPosition({0, 0});
}

void FitWidthToText(engine::Image* image, const engine::Text* text) {
    if (!image || !text) return;
    auto* rt = RectTransform::Of(image->gameObject());
    // The font size serves as padding: size 40 and a text 200 wide give a bar 240 wide.
    float w = static_cast<float>(text->fontSize + Common::GetStringLength(text->text, text->font, text->fontSize));
    rt->set_sizeDelta({w, rt->sizeDelta().y});
}

}  // namespace pickerview
