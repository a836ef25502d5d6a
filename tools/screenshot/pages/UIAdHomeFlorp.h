#pragma once
// The store screenshot tool's promo banner: the promo background of the game
// data covering the page and the app's name in the current language.
#include "tools/screenshot/UIShotBase.h"

class UIImage;
class UIText;

class UIAdHomeFlorp : public UIShotBase {
    ENGINE_COMPONENT(UIAdHomeFlorp)
public:
    engine::Ref<UIImage> imageBg;
    engine::Ref<UIText> textTitle;

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override;
};
