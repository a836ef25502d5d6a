#pragma once
// The store screenshot tool's app icon: the icon background of the game
// data, with the HD badge when the target is an HD one (the board stays
// hidden).
#include "tools/screenshot/UIShotBase.h"

class UIImage;

class UIIconFlorp : public UIShotBase {
    ENGINE_COMPONENT(UIIconFlorp)
public:
    engine::Ref<UIImage> imageBg, imageHD, imageBoard;

    void Awake() override;
    void Start() override;
    void LayOut() override;
};
