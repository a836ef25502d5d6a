/*
 * Fills the level grid of the current place and carries a click through to the game. Awake loads
 * the cell templates, gets the place language file, parses the levels and copies them into
 * listItem; Start then lays out, which loads the table. A click passes the lock and range checks,
 * may ask for an ad, and ends in GotoGame. The place and level chosen are shared with other
 * screens through LevelManager, so the place must be set there before this view wakes.
 */
#include "screens/level/UIGuankaController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/Button.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/CloudRes.h"
#include "foundation/Common.h"
#include "foundation/DataAd.h"
#include "foundation/FileUtil.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "foundation/PrefabCache.h"
#include "screens/game/GameManager.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/level/GameLevelParse.h"
#include "screens/level/GuankaViewController.h"
#include "screens/level/LevelManager.h"
#include "screens/level/UIPlaceController.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/list/UICellItemBase.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

using engine::Log;
using Vantor::Game::LevelManager;

ENGINE_REGISTER_COMPONENT(UIGuankaController);

UIGuankaController::UIGuankaController() {
    RegisterMethod("OnClickBtnBack", [this] { OnClickBtnBack(); });
    refillRows = true;
}

void UIGuankaController::Awake() {
    UIGuankaBase::Awake();
    auto& cache = PrefabCache::main();
    cellPrefab = cache.Load("Prefab/TableView/UICellBase");
    // The first path that loads wins, from the app's own folder to the general one; if none loads,
    // cellItemPrefab stays null.
    for (const char* path : {"App/Prefab/Guanka/UIGuankaCellItem", "AppCommon/Prefab/Guanka/UIGuankaCellItem",
                             "Prefab/Guanka/UIGuankaCellItem"})
        if ((cellItemPrefab = cache.Load(path))) break;

    std::string file = CloudRes::main().rootPathGameRes() + "/place/language/language.csv";
    if (Platform2::isWeb) {
        // The request is stored before Get starts, so the pointer check in OnHttpRequestFinished
        // holds even for an answer that comes during the call.
        httpReqLanguage = std::make_unique<HttpRequest>(
            [this](HttpRequest* req, bool ok, const HttpBytes& data) { OnHttpRequestFinished(req, ok, data); });
        httpReqLanguage->Get(HttpRequest::GetWebUrlOfAsset(file));
    } else {
        auto bytes = FileUtil::ReadDataAuto(file);
        HttpBytes text;
        // A file that can't be read gives empty text and a false flag, and the title is still
        // chosen.
        if (bytes) text = std::string(bytes->begin(), bytes->end());
        OnGetLanguageFileDidFinish(bytes.has_value(), text, true);
    }

    // Must run before the copy below, which takes the parser's list as it stands and leaves out
    // null entries.
    LevelManager::main().ParseGuanka();
    listItem.clear();
    for (auto& level : GameLevelParse::main().listGuanka)
        if (level) listItem.push_back(*level);
    // Only fits the grid; the table is first reloaded by LayOut, called from Start.
    UpdateTable(false);
}

void UIGuankaController::Start() {
    UIGuankaBase::Start();
    LayOut();
    OnUIDidFinish(0.5f);
}

void UIGuankaController::Update() {
    if (engine::Input::backPressed()) OnClickBtnBack();
}

void UIGuankaController::LayOut() {
    UIGuankaBase::LayOut();
    UpdateTable(true);
}

void UIGuankaController::UpdateTable(bool isReload) {
    // The cell count comes from maxGuankaNum and not from listItem, so a click still has to be
    // checked against the list's size.
    FitGrid(CanvasWidth(frame().width), cellBaseSize, LevelManager::main().maxGuankaNum());
    if (engine::RecyclingTableView* table = tableView.get(); table && isReload) table->ReloadData();
}

void UIGuankaController::OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpBytes& data) {
    if (req != httpReqLanguage.get()) return;
    OnGetLanguageFileDidFinish(isSuccess, data, false);
}

void UIGuankaController::OnGetLanguageFileDidFinish(bool isSuccess, const HttpBytes& data, bool isLocal) {
    // The place table is one of the language layers already; the answer
    // only says the title can be chosen.
    Log::Debug(std::string("UIGuankaController place language ") + (isSuccess ? "read" : "missing") +
               (isLocal ? " (local)" : " (web)"));
    auto& mgr = LevelManager::main();
    auto place = mgr.GetPlaceItemInfo(mgr.placeLevel);
    if (!place) return;
    const Language& lan = Language::main();
    // For a title "forest" the key "forest" is tried first, then "STR_PLACE_forest"; with neither
    // in the language tables the title is the general STR_GUANKA text.
    std::string key = "STR_GUANKA";
    if (lan.IsContainsKey(place->title))
        key = place->title;
    else if (lan.IsContainsKey("STR_PLACE_" + place->title))
        key = "STR_PLACE_" + place->title;
    if (UIText* t = textTitle.get()) t->set_text(lan.GetString(key));
}

void UIGuankaController::OnCellItemDidClick(UICellItemBase* item) {
    // The lock is asked of the cell at click time, and a locked cell changes nothing, not even
    // tick.
    if (!item || item->IsLock()) return;
    tick = Common::GetCurrentTimeMs();
    int index = item->index;
    if (index < 0 || index >= static_cast<int>(listItem.size())) return;
    indexClick = index;
    // The ad is only asked for: its outcome is not awaited, and GotoGame below runs whether or not
    // one shows.
    if (listItem[static_cast<size_t>(index)].isAd) {
        AdKitCommon& ads = AdKitCommon::main();
        std::string key = Vantor::AdKit::AdConfig::AdConfig::main().GetAdKey(
            DataAd::main().mainSource(), AdConfigParser::SOURCE_TYPE_VIDEO);
        // A blank key and "0" both count as no video key. On Android either one leads to the
        // interstitial; on other platforms the video is asked for whatever the key.
        if (Platform2::isAndroid && (Common::BlankString(key) || key == "0")) {
            ads.InitAdInsert();
            ads.ShowAdInsert(100);
        } else {
            ads.ShowAdVideo(false);
        }
    }
    GotoGame(index);
}

void UIGuankaController::GotoGame(int index) {
    // Set before leaving by either route, so the next screen finds the chosen level in
    // LevelManager.
    LevelManager::main().gameLevel = index;
    UIViewController* con = controller();
    UIViewController* to = GuankaViewController::main().toController;
    if (!to) {
        Vantor::Game::GameManager::main().GotoGame(con);
        return;
    }
    // Without a navigation stack nothing is pushed, though gameLevel has already changed.
    if (con && con->naviController) con->naviController->Push(to);
}

void UIGuankaController::OnClickBtnBack() {
    // The first screen of the stack stays: popping it would leave no screen.
    UIViewController* con = controller();
    NaviViewController::BackStep(con ? con->naviController : nullptr);
}

void UIGuankaController::ShowParentGate() { UIPlaceController::ShowParentGate(); }

void UIGuankaController::VisitFields(engine::FieldVisitor& v) {
    UIGuankaBase::VisitFields(v);
    VisitGridFields(v);
    v("btnBack", btnBack);
    v("textTitle", textTitle);
    v("imageBar", imageBar);
    v("indexClick", indexClick);
    v("cellBaseSize", cellBaseSize);
}
