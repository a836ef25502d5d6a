#pragma once
// The base of every view: key fields naming text, colour and pictures through
// the language, colour and image tables, the controller that owns the screen,
// the layout pass over the view's subtree and the language refresh.
//
// Every view lays itself out on its first frame and again 0.1 s and 0.2 s
// later; each pass runs the subtree's layout components now and 0.1 s later,
// so layout code must give the same result when repeated.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Texture;
class RectTransform;
class Canvas;
}  // namespace engine

class UIViewController;

class UIView : public engine::Component {
    ENGINE_COMPONENT(UIView)
public:
    UIView();

    std::string keyText, keyColor, keyImage, keyImage2, keyImageH, keyImageH2;
    int index = 0;
    std::string id, keyId;
    std::shared_ptr<engine::Texture> texture;
    bool isHideWhenAppstoreCheck = false;

    virtual void UpdateImageByKey(const std::string& key) {}
    virtual void LayOut();
    virtual void UpdateLanguage();

    // The own controller, else that of the nearest ancestor's view.
    UIViewController* controller() const;
    void set_controller(UIViewController* con) { controller_ = con; }
    // Moves the view under the controller's root object and makes it the
    // controller's view; nothing for a null controller.
    void SetController(UIViewController* con);

    void SetViewParent(engine::GameObject* obj);
    void SetParentByObj(engine::GameObject* obj) { SetViewParent(obj); }
    void SetParent(UIView* parent);

    template <typename T>
    T* AddComponent() {
        return gameObject()->AddComponent<T>();
    }

    engine::Camera* mainCam() const;
    engine::Rect frame() const;
    static engine::Rect GetFrame(const engine::RectTransform* rt);
    engine::Rect frameParent() const;
    engine::Rect frameMainWorld() const;

    bool visible() const;
    void set_visible(bool on) { SetActive(on); }
    void SetActive(bool isActive);

    engine::Vec2 contentSize() const { return GetContentSize(); }
    engine::Vec2 GetContentSize() const;
    // The value is ignored: the view is laid out.
    void set_contentSize(engine::Vec2) { LayOut(); }

    engine::Vec2 boundSize() const { return GetBoundSize(); }
    engine::Vec2 GetBoundSize() const;
    void set_boundSize(engine::Vec2 size);
    static engine::Vec2 GetBoundSizeOfElement(engine::GameObject* obj);

    void GetChilds(std::vector<engine::GameObject*>& listChild, bool isAll) const;
    engine::Canvas* GetParentCanvas() const;

    static std::string GetTextOfKey(const std::string& key);
    std::string GetKeyText() const { return GetTextOfKey(keyText); }
    static engine::Color GetColorOfKey(const std::string& key);
    engine::Color GetKeyColor(engine::Color def) const;
    engine::Color GetKeyColor() const { return GetKeyColor(engine::Color::White()); }
    std::string GetKeyImage() const;

    // Tells the controller's callbackUIFinish after `delay` seconds (1 s when
    // 0 or less).
    void OnUIDidFinish(float delay);
    void DoUIFinish();

    void LayOutInternal();
    static void LayOutObj(engine::GameObject* obj);
    void Destroy();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    UIViewController* controller_ = nullptr;
};
