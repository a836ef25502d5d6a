/*
 * Lists the places and leads from a clicked one to its next screen. Awake copies the parsed places
 * into listItem and fits the grid to their number, and Start loads the table. Both click routes,
 * with and without a video, end in GotoNext, which records the place in LevelManager before any
 * other screen opens.
 */
#include "screens/level/UIPlaceController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/Button.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/AudioPlay.h"
#include "foundation/PrefabCache.h"
#include "screens/game/GameManager.h"
#include "screens/gate/ParentGateViewController.h"
#include "screens/gate/UIParentGate.h"
#include "screens/level/GuankaViewController.h"
#include "screens/level/LevelManager.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/list/UICellItemBase.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

using Vantor::Game::LevelManager;

ENGINE_REGISTER_COMPONENT(UIPlaceController);

UIPlaceController::UIPlaceController() {
    RegisterMethod("OnClickBtnBack", [this] { OnClickBtnBack(); });
}

void UIPlaceController::Awake() {
    UIPlaceBase::Awake();
    auto& cache = PrefabCache::main();
    cellItemPrefab = cache.Load("AppCommon/Prefab/Place/UIPlaceCellItem");
    if (!cellItemPrefab) cellItemPrefab = cache.Load("Prefab/Place/UIPlaceCellItem");
    cellPrefab = cache.Load("Prefab/TableView/UICellBase");
    listItem.clear();
    // The places are copied, so later changes to the level state's records don't reach this list;
    // null records are left out.
    for (auto& place : LevelManager::main().ParsePlaceList())
        if (place) listItem.push_back(*place);
    // Needs the filled listItem for its count, and has to come before the reload in Start.
    FitGrid(CanvasWidth(frame().width), cellBaseSize, static_cast<int>(listItem.size()));
}

void UIPlaceController::Start() {
    UIPlaceBase::Start();
    LayOut();
    if (engine::RecyclingTableView* table = tableView.get()) table->ReloadData();
    OnUIDidFinish(1.0f);
}

void UIPlaceController::Update() {
    if (engine::Input::backPressed()) OnClickBtnBack();
}

void UIPlaceController::LayOut() { UIPlaceBase::LayOut(); }

void UIPlaceController::OnCellItemDidClick(UICellItemBase* item) {
    if (!item || item->index < 0 || item->index >= static_cast<int>(listItem.size())) return;
    // Must be set before the video route, which takes the place from indexClick and not from an
    // argument.
    indexClick = item->index;
    if (listItem[static_cast<size_t>(indexClick)].isAd)
        OnUIAlertAdVideoFinished(nullptr, true);
    else
        GotoNext(indexClick);
}

void UIPlaceController::GotoNext(int index) {
    // Comes first because parsing the levels and the level grid's title depend on the current
    // place. It stays changed even when there is no controller to lead on from.
    LevelManager::main().placeLevel = index;
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayBtnSound();
    UIViewController* con = controller();
    if (!con) return;
    if (placeOpensGame) {
        // The level grid, which otherwise parses the levels as it wakes, is skipped on this route,
        // so they are parsed here before the game opens.
        LevelManager::main().ParseGuanka();
        Vantor::Game::GameManager::main().GotoGame(con);
        return;
    }
    UIViewController* target = con->toController;
    if (!target) {
        // Only the default level grid is given the index; a toController has to read placeLevel
        // instead.
        GuankaViewController::main().indexPlace = index;
        target = &GuankaViewController::main();
    }
    // Set before the push, so the target already knows where it was opened from when it comes up.
    target->fromController = con;
    if (NaviViewController* navi = con->naviController) navi->Push(target);
}

void UIPlaceController::OnClickBtnBack() {
    // The Back key comes through here too, from Update, and so makes the same sound as the button.
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayBtnSound();
    // The first screen of the stack stays: popping it would leave no screen.
    UIViewController* con = controller();
    NaviViewController::BackStep(con ? con->naviController : nullptr);
}

void UIPlaceController::ShowParentGate() {
    auto& gate = ParentGateViewController::main();
    gate.Show(nullptr, nullptr);
    // The callback goes on the gate's view after Show, and is skipped when the gate has no view.
    if (UIParentGate* ui = gate.ui.get()) ui->callbackClose = [](UIParentGate*, bool) {};
}

void UIPlaceController::VisitFields(engine::FieldVisitor& v) {
    UIPlaceBase::VisitFields(v);
    VisitGridFields(v);
    v("btnBack", btnBack);
    v("textTitle", textTitle);
    v("imageBar", imageBar);
    v("cellBaseSize", cellBaseSize);
    v("placeOpensGame", placeOpensGame);
}
