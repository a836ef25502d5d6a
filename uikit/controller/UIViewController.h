#pragma once
// A screen controller: a plain object that owns one root scene object
// (`objController`), made on the first SetViewParent and destroyed again by
// DestroyObjController, and the screen's main view on it. The root fills its
// parent less the device's safe area when its parent is the main canvas (a
// root nested in another controller's root is not inset twice).
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class RectTransform;
class Template;
}  // namespace engine

class UIView;
class NaviViewController;
class ScriptController;

class UIViewController {
public:
    enum class Type { NONE = 0, NAVIBAR = 1 };
    using OnUIViewDidFinishDelegate = std::function<void()>;

    explicit UIViewController(std::string className = "UIViewController");
    virtual ~UIViewController() = default;
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    engine::Ref<engine::GameObject> objController;
    engine::Ref<UIView> view;
    std::string name;
    std::string title;
    engine::Vec2 sizeCanvas{0, 0};
    bool isActive = false;
    Type type = Type::NONE;
    NaviViewController* naviController = nullptr;
    UIViewController* fromController = nullptr;
    UIViewController* toController = nullptr;
    engine::Ref<ScriptController> scriptController;
    OnUIViewDidFinishDelegate callbackUIFinish;

    // The class name the root object is named after.
    const std::string& className() const { return className_; }

    void SetViewParent(engine::GameObject* obj);
    void CreateObjController();
    void UpdateCanvasSize(engine::Vec2 size);
    void DestroyObjController();
    void AddView(UIView* view);
    void UpdateName(const std::string& str);
    engine::Camera* mainCam() const;
    static void ClonePrefabRectTransform(engine::GameObject* objPrefab, engine::GameObject* obj);
    static void ClonePrefabRectTransform(const engine::Template& tpl, engine::GameObject* obj);

    // Anchors `rt` to its parent's corners with no offsets.
    static void FillParent(engine::RectTransform* rt);
    // Anchors `rt` to its parent's corners less the device's safe area,
    // converted to canvas units for `sizeCanvas`.
    static void InsetBySafeArea(engine::RectTransform* rt, engine::Vec2 sizeCanvas);

    virtual void ViewDidLoad();
    virtual void ViewDidUnLoad();
    virtual void LayOutView();
    virtual void UpdateLanguage();

    // How many times the screen was built and unloaded (diagnostics, tests).
    int viewDidLoadCount = 0;
    int viewDidUnLoadCount = 0;

protected:
    // Instantiates a view template under the root object and makes it this
    // controller's view, keeping the template's offsets; null when there is
    // no template or no root object.
    UIView* CreateViewFromTemplate(const engine::Template* tpl);

private:
    std::string className_;
};
