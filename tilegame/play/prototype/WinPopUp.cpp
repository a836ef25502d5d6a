/*
 * Registers the popup as the shared instance when it wakes and links its button to the game
 * manager's next level.
 */
#include "tilegame/play/prototype/WinPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "tilegame/play/prototype/GameManager.h"

namespace proto {

ENGINE_REGISTER_COMPONENT(WinPopUp);

engine::Ref<WinPopUp> WinPopUp::instance;

void WinPopUp::Awake() { instance = this; }

void WinPopUp::OnDestroy() {
    // A popup clears only its own registration, so one that woke later stays registered.
    if (instance.get() == this) instance.reset();
}

void WinPopUp::Start() {
    if (auto* button = gameObject()->GetComponentInChildren<engine::Button>(true))
        button->onClick.AddListener([] {
            if (GameManager* manager = GameManager::instance.get()) manager->NextLevel();
        });
}

}  // namespace proto
