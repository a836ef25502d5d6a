#pragma once
// A bar with two link buttons whose titles, addresses and visibility come
// from the app-information service. It works only in the "Wexo" project on
// a Vietnamese system; elsewhere it hides itself and asks nothing. The
// buttons show only while the answer's state is above 0. The bar sits in
// view templates; no code creates it.
#include "engine/core/Object.h"
#include "uikit/view/UIView.h"

namespace Vantor::Game {
class UIButton;
}

class UIBarWexo : public UIView {
    ENGINE_COMPONENT(UIBarWexo)
public:
    static constexpr const char* kPrefab = "Prefab/Wexo/UIBarWexo";
    static UIBarWexo* main();

    UIBarWexo();

    engine::Ref<Vantor::Game::UIButton> btn1, btn2;

    void Awake() override;
    void OnDestroy() override;
    void LayOut() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void OnDataFinish();
    void OnClickBtn1();
    void OnClickBtn2();
};
