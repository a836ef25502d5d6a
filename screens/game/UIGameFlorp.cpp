/*
 * Turns the current level into a title text and a fresh game object in the main world. The
 * template is fetched once in Awake and copied on each UpdateLevel, after the base class has
 * cleared the previous copy. Start lays the view out before it shows the first level.
 */
#include "screens/game/UIGameFlorp.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/Text.h"
#include "foundation/AppSceneBase.h"
#include "foundation/ItemInfo.h"
#include "foundation/Language.h"
#include "foundation/PrefabCache.h"
#include "screens/game/GameFlorp.h"
#include "screens/level/LevelManager.h"
#include "uikit/controller/UIViewController.h"

ENGINE_REGISTER_COMPONENT(UIGameFlorp);

void UIGameFlorp::Awake() {
    UIGameBase::Awake();
    gamePrefab = PrefabCache::main().LoadByKey(kGameTemplateKey);
    // A missing template is not fatal: UpdateLevel still sets the title and then stops.
    if (!gamePrefab) engine::Log::Error(std::string("UIGameFlorp: no game template of key ") + kGameTemplateKey);
    main = this;
}

void UIGameFlorp::Start() {
    UIGameBase::Start();
    LayOut();
    UpdateLevel(Vantor::Game::LevelManager::main().gameLevel);
    OnUIDidFinish(0);
}

void UIGameFlorp::OnDestroy() {
    UIGameBase::OnDestroy();
    // A newer view may already have taken the pointer, and it must not be cleared by the older
    // one's end.
    if (main == this) main = nullptr;
}

void UIGameFlorp::LayOut() { UIGameBase::LayOut(); }

void UIGameFlorp::UpdateLevel(int level) {
    // This has to come first, since the base clears the main world and would remove a copy added
    // before it.
    UIGameBase::UpdateLevel(level);
    if (engine::Text* t = textTitle.get()) {
        auto& mgr = Vantor::Game::LevelManager::main();
        auto place = mgr.GetPlaceItemInfo(mgr.placeLevel);
        Language& lan = Language::main();
        std::string levelText = lan.GetReplaceString("STR_GAME_LEVEL", "xxx", std::to_string(level + 1));
        // The place's title is used only when the language table has its key; otherwise the level
        // text stands alone. Level 2 reads as 3.
        t->text = place && lan.IsContainsKey(place->title) ? lan.GetString(place->title) + "  " + levelText : levelText;
    }
    AppSceneBase* scene = AppSceneBase::main();
    // The world is checked before the copy is made, so no copy is left without a parent.
    if (!gamePrefab || !scene || !scene->objMainWorld.get()) return;
    engine::GameObject* go = gamePrefab->Instantiate(nullptr);
    if (!go) return;
    scene->AddObjToMainWorld(go);
    go->set_localPosition({0, 0, -1});
    UIViewController::ClonePrefabRectTransform(*gamePrefab, go);
    // The Ref moves to the new copy; it is empty if the template carries no GameFlorp.
    game = go->GetComponent<GameFlorp>();
}

void UIGameFlorp::VisitFields(engine::FieldVisitor& v) {
    UIGameBase::VisitFields(v);
    v("textTitle", textTitle);
}
