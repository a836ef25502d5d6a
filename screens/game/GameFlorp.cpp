/*
 * Keeps main on the newest board; OnDestroy leaves it alone once another has taken over.
 */
#include "screens/game/GameFlorp.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(GameFlorp);

void GameFlorp::Awake() { main = this; }

void GameFlorp::Start() {
    UIView::Start();
    LayOut();
}

void GameFlorp::OnDestroy() {
    if (main == this) main = nullptr;
}
