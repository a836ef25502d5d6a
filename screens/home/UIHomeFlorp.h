#pragma once
// The game's own home: the app name, the centre bar (its vertical place
// between the name and the side bar in landscape, the promotion strip in
// portrait) and the side bar, loaded by template key. Banners are off but on
// iOS and the xiaomi channel.
#include "screens/home/UIHomeBase.h"

class UIHomeFlorp : public UIHomeBase {
    ENGINE_COMPONENT(UIHomeFlorp)
public:
    engine::Ref<engine::GameObject> objName;

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override;
};
