#pragma once
// The popup stack. Show opens a popup template one frame later into the popup
// holder "PopUpContent" on the main canvas, over a dark panel that fades in;
// popups opened while others are up stack in the same holder over the same
// panel. Closing a popup takes its own entry off the stack and off the scene
// root's list; the last one fades the panel out, and when it has gone the
// holder and the panel go too.
//
// Mended: a popup opened while the last one is still closing gets a dark
// panel of its own, so taps never reach the screen below. A template found
// neither by path nor by key leaves no holder and no panel behind.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

class UIViewPop;

class PopUpManager : public engine::Component {
    ENGINE_COMPONENT(PopUpManager)
public:
    using CloseAction = std::function<void(UIViewPop*)>;
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kPanelAlpha = 0.5f;
    static constexpr float kPanelAlphaEnd = 0.859375f;

    // The manager that woke last; null when none is alive.
    static PopUpManager* main();

    struct Entry {
        engine::Ref<engine::GameObject> obj;
        CloseAction onClose;
    };
    engine::Ref<engine::GameObject> objContent;
    std::vector<Entry> currentPopups;
    std::vector<engine::Ref<engine::GameObject>> currentPanels;
    engine::Ref<engine::GameObject> panel;
    int closeAllCount = 0;  // OnCloseAll calls (diagnostics, tests)

    template <typename T>
    void Show(const std::string& pathPrefab, std::function<void(T*)> onOpened, CloseAction onClose,
              bool darkenBackground = true) {
        ShowObject(
            pathPrefab,
            [onOpened](engine::GameObject* go) {
                if (onOpened) onOpened(go->GetComponent<T>());
            },
            std::move(onClose));
    }
    template <typename T>
    void ShowByKey(const std::string& key, std::function<void(T*)> onOpened, CloseAction onClose,
                   bool darkenBackground = true) {
        Show<T>(PathOfKey(key), std::move(onOpened), std::move(onClose), darkenBackground);
    }
    void ShowObject(const std::string& pathPrefab, std::function<void(engine::GameObject*)> onOpened,
                    CloseAction onClose);

    // Takes the popup's own entry off the stack and off the scene root's
    // list; false (nothing changed) for a popup without an entry.
    bool ClosePopup(UIViewPop* pop);
    // After a popup went: with no popup listed, the holder and the panel go.
    void OnClose();
    void OnCloseAll();
    void ShowPannl(bool show);
    void Init() {}
    void MsgBox() {}

    void Awake() override;
    void OnDestroy() override;

private:
    static std::string PathOfKey(const std::string& key);
    engine::Routine Open(std::string path, std::function<void(engine::GameObject*)> onOpened, CloseAction onClose);
    void InitContent();
    void MakePanel();
    engine::Routine Fade(engine::Ref<engine::Image> image, float target, bool destroyAtEnd);
};
