/*
 * Runs the parts of a game screen that do not depend on the game itself: level changes, ad
 * reports, sharing, recording, music and Back. UpdateLevel is the hub: it reloads the place's
 * texts, points the shared ad controller's callback at this view and clears the main world, so a
 * derived view calls it before adding its own content. Banner reports then come back through that
 * callback, turn into reserved heights in the game manager and trigger a new layout. Callbacks
 * handed to shared controllers hold a Ref and test it when they run, because the view may be gone
 * by then.
 */
#include "screens/game/UIGameBase.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/AppSceneBase.h"
#include "foundation/AppString.h"
#include "foundation/AudioCache.h"
#include "foundation/CloudRes.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Device.h"
#include "foundation/ItemInfo.h"
#include "foundation/Language.h"
#include "foundation/LanguageInternal.h"
#include "foundation/MusicBgPlay.h"
#include "foundation/Platform2.h"
#include "foundation/PrefabCache.h"
#include "screens/pickers/ShareViewController.h"
#include "screens/home/UIHomeSideBarVantorSDK.h"
#include "tilegame/meta/VantorSDK.h"
#include "platform/ads/AdKitCommon.h"
#include "platform/record/RecordVideo.h"
#include "platform/share/Share.h"
#include "screens/game/GameManager.h"
#include "screens/game/GameViewController.h"
#include "screens/gate/ParentGateViewController.h"
#include "screens/level/LevelManager.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/view/UIVantor.h"
#include "uikit/widget/UIButton.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(UIGameBase);

namespace {

// A whole number of at most nine digits, optionally signed; else 0.
int ParseReported(const std::string& s) {
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    // A lone sign or an empty string leaves no digits and gives 0. The nine-digit limit keeps the
    // value at or below 999999999, which fits a 32-bit int, so stoi below cannot throw out of
    // range.
    if (i == s.size() || s.size() - i > 9) return 0;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return 0;
    return std::stoi(s);
}

}  // namespace

UIGameBase::UIGameBase() {
    // The strings are lookup keys separate from the C++ names, so renaming a method does not
    // rename its key.
    RegisterMethod("OnClickBtnBack", [this] { OnClickBtnBack(); });
    RegisterMethod("OnClickBtnMusic", [this] { OnClickBtnMusic(); });
    RegisterMethod("OnClickBtnShare", [this] { OnClickBtnShare(); });
}

void UIGameBase::Init() {
    bool show = (Config::main().isHaveShare() && !Platform2::isMiniProgram) || Platform2::isEditor;
    if (auto* b = btnShare.get()) b->gameObject()->SetActive(show);
    UpdateBtnMusic();
}

void UIGameBase::Start() {
    UIView::Start();
    isVideoRecording = false;
    if (Config::main().channel() == "oppo" || Platform2::isEditor) ShowGameAppCenterOppo();
}

void UIGameBase::Update() {
    // Back closes the newest popup over the game first, then leaves the game;
    // an open parental gate takes the key itself.
    if (!engine::Input::backPressed()) return;
    // The gate's own Update reads the same key press and closes the gate; without this return one
    // press would also step the game's navigation back.
    if (ParentGateViewController::main().objController.get()) return;
    NaviViewController::BackStep(GameViewController::main().naviController);
}

// The ad controller outlives this view, so the slot filled by UpdateLevel is emptied here.
// Overrides need to call this base version.
void UIGameBase::OnDestroy() { AdKitCommon::main().callbackFinish = nullptr; }

void UIGameBase::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("btnShare", btnShare);
    v("btnMusic", btnMusic);
}

void UIGameBase::UpdateLevel(int level) {
    UpdateLanguage();
    engine::Ref<UIGameBase> self(this);
    // Each level change replaces the previous callback. Reports go through the virtual
    // OnGameAdKitFinish, so a derived view can handle them.
    AdKitCommon::main().callbackFinish = [self](int type, int status, const std::string& str) {
        if (UIGameBase* game = self.get()) game->OnAdKitFinish(type, status, str);
    };
    if (AppSceneBase* scene = AppSceneBase::main()) scene->ClearMainWorld();
}

void UIGameBase::UpdateLanguage() {
    UIView::UpdateLanguage();
    auto place = Vantor::Game::LevelManager::main().GetPlaceItemInfo(Vantor::Game::LevelManager::main().placeLevel);
    if (!place) return;
    // The table's name comes from the place list: only a plain file name
    // reaches the path.
    if (!LevelParseBase::IsSafePlaceId(place->language)) {
        Log::Error("UIGameBase: the place's language name \"" + place->language + "\" is not [A-Za-z0-9_-]+; no place texts");
        // Dropping the table keeps the texts of an earlier place from being used for this one.
        languageGame.reset();
        return;
    }
    auto table = std::make_shared<LanguageInternal>();
    std::string path = CloudRes::main().rootPathGameRes() + "/language/" + place->language + ".csv";
    // A failed load is only logged: the table is still published below, so languageGame is not
    // null in that case.
    if (!table->Load(path)) Log::Debug("UIGameBase: no place texts at " + path);
    table->SetLanguage(Language::main().GetLanguage(), false);
    languageGame = table;
}

void UIGameBase::OnGameAdKitFinish(int type, int status, const std::string& str) {
    // Only banner reports affect the layout. A banner report without success leaves the reserved
    // heights as they were but still lays the view out.
    if (type != AdKitCommon::BANNER) return;
    if (status == AdKitCommon::SUCCESFULL) {
        // The height is the text after the first colon: "ad:50" gives 50, while a report with no
        // colon, or with anything but a number after it, gives 0.
        size_t colon = str.find(':');
        int h = colon == std::string::npos ? 0 : ParseReported(str.substr(colon + 1));
        h = std::max(h, 0);  // a negative report reserves nothing
        auto& game = Vantor::Game::GameManager::main();
        // The scaled height is cut to a whole number before the home bar is added, so a report of
        // 0 still reserves the home bar. The world and canvas heights below derive from this
        // screen height and must follow it.
        game.heightAdScreen = static_cast<float>(static_cast<int>(h * AdKitCommon::BANNER_HEIGHT_SCALE) +
                                                 Device::heightSystemHomeBar());
        engine::Camera* cam = mainCam();
        game.heightAdWorld = cam ? Common::ScreenToWorldHeight(*cam, game.heightAdScreen) : 0.f;
        AppSceneBase* scene = AppSceneBase::main();
        game.heightAdCanvas = scene ? Common::ScreenToCanvasHeigt(scene->sizeCanvas, game.heightAdScreen) : 0.f;
    }
    LayOut();
}

void UIGameBase::ShowAdInsert(int step, bool isAlways) {
    auto& game = Vantor::Game::GameManager::main();
    // Cleared first so that the early return leaves the flag saying that no interstitial was
    // requested for this call.
    game.isShowGameAdInsert = false;
    int level = Vantor::Game::LevelManager::main().gameLevel;
    // With step 3, levels 0, 3 and 6 pass and level 4 returns. Raising the step to at least 1
    // avoids a modulo by zero.
    if (!isAlways && level % std::max(step, 1) != 0) return;
    AdKitCommon::main().InitAdInsert();
    AdKitCommon::main().ShowAdInsert(100);
    game.isShowGameAdInsert = true;
}

// The step is 1 and any level modulo 1 is 0, so every win asks for an interstitial; isAlways in
// the variant below matters only with a larger step.
void UIGameBase::OnGameWinBase() { ShowAdInsert(GAME_AD_INSERT_SHOW_STEP, false); }

void UIGameBase::OnGameWinBase2(bool isAlways) { ShowAdInsert(GAME_AD_INSERT_SHOW_STEP, isAlways); }

void UIGameBase::ShowShare() {
    engine::Ref<UIGameBase> self(this);
    auto& share = ShareViewController::main();
    share.callBackClick = [self](ItemInfo* item) {
        if (UIGameBase* game = self.get()) game->OnUIShareDidClick(item);
    };
    share.Show();
}

void UIGameBase::OnUIShareDidClick(ItemInfo* item) {
    if (!item) return;
    Language& lan = Language::main();
    Vantor::Game::Share::main().ShareWeb(item->source, lan.GetString("UIGAME_SHARE_TITLE"),
                                         lan.GetString("UIGAME_SHARE_DETAIL"), Config::main().shareAppUrl());
}

void UIGameBase::ShowAdVideoFailAlert() {
    Language& lan = Language::main();
    ViewAlertManager::main().ShowFull(lan.GetString("STR_UIVIEWALERT_TITLE_ADVIDEO_FAIL"),
                                      lan.GetString("STR_UIVIEWALERT_MSG_ADVIDEO_FAIL"),
                                      lan.GetString("STR_UIVIEWALERT_YES_ADVIDEO_FAIL"), "", false,
                                      STR_KEYNAME_VIEWALERT_ADVIDEO_FAIL, nullptr);
}

void UIGameBase::LoadSideBarVantor(bool isLeft) {
    // An existing bar ends the call before recording too. If loading the bar fails, recording
    // still starts and the empty Ref lets a later call try again.
    if (uiHomeSideBar.get() || Platform2::ish5_4399) return;
    if (UIHomeSideBarVantorSDK* bar = VantorSDK::LoadSideBarVantor(gameObject())) {
        uiHomeSideBar = bar;
        if (isLeft) bar->SetLayoutLeft();
    }
    StartRecordVideo();
}

void UIGameBase::StartRecordVideo() {
    if (isVideoRecording) return;
    // Set before Start, so that a callback arriving during that call would have its reset kept
    // rather than overwritten.
    isVideoRecording = true;
    engine::Ref<UIGameBase> self(this);
    Vantor::RecordVideo::RecordVideo::main().Start(kRecordSeconds, [self](const std::string&) {
        UIGameBase* game = self.get();
        if (!game) return;
        // Both flags change before the side bar and the view are told, so their handlers already
        // see the recording as finished.
        game->isVideoRecording = false;
        game->isVideoRecordFinish = true;
        if (UIHomeSideBarVantorSDK* bar = UIHomeSideBarVantorSDK::main()) bar->OnRecordVideoFinish();
        game->OnRecordVideoFinish();
    });
}

void UIGameBase::OnRecordVideoFinish() {
    // A finished recording reveals the share button even where Init had hidden it.
    if (auto* b = btnShare.get()) b->gameObject()->SetActive(true);
    if (onVideoRecordFinish) onVideoRecordFinish();
}

void UIGameBase::OnShareVideo() {
    Vantor::RecordVideo::RecordVideo::main().Share(kShareVideoTitle, Config::main().shareTitle(), [](bool ok) {
        Log::Debug(std::string("UIGameBase OnShareVideo finished ok=") + (ok ? "true" : "false"));
    });
}

void UIGameBase::ShowGameAppCenterOppo() {
    if (Device::main().isScreenShot) return;
    auto tpl = PrefabCache::main().LoadByKey("UIGameAppCenterOppo");
    if (!tpl) {
        Log::Debug("UIGameBase: no template of key UIGameAppCenterOppo");
        return;
    }
    if (UIView* v = UIVantor::Instantiate(*tpl, gameObject())) v->LayOut();
}

void UIGameBase::ShowParentGate(OnUIParentGateDidCloseDelegate callback) {
    auto& gate = ParentGateViewController::main();
    // The gate's ui is filled when its controller creates the view, so the callback is attached
    // after Show. Without a ui the callback is dropped and never runs.
    gate.Show(nullptr, nullptr);
    if (UIParentGate* ui = gate.ui.get()) ui->callbackClose = std::move(callback);
}

void UIGameBase::PlaySoundFromResource(const std::string& path) {
    engine::GameObject* obj = engine::Engine::Get().FindObject("AudioPlayer");
    auto* source = obj ? obj->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) return;
    if (auto clip = AudioCache::main().Load(path)) source->PlayOneShot(clip);
}

void UIGameBase::LayoutChildBase() {
    if (AppSceneBase* scene = AppSceneBase::main()) scene->LayOut();
}

void UIGameBase::UpdateBtnMusic() {
    engine::Button* btn = btnMusic.get();
    if (!btn) return;
    // The icon is derived from the stored preference, not from the player, so callers must write
    // the preference first. A button without an "Icon" child keeps its look.
    bool on = Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC);
    if (engine::GameObject* icon = btn->gameObject()->Find("Icon"))
        if (auto* img = icon->GetComponent<engine::Image>())
            img->sprite = engine::Resources::Load<engine::Sprite>(on ? "UI/Icons/MusicOn" : "UI/Icons/MusicOff");
}

void UIGameBase::OnClickBtnMusic() {
    bool on = !Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC);
    // The new value is stored and saved before the player and the icon change; UpdateBtnMusic
    // reads it back.
    Common::SetBool(AppString::STR_KEY_BACKGROUND_MUSIC, on);
    engine::Preferences::Save();
    if (MusicBgPlay* music = MusicBgPlay::main()) on ? music->PlayMusicBg() : music->Stop();
    UpdateBtnMusic();
}

void UIGameBase::OnClickBtnBack() {
    // The on-screen button pops the game's controller directly, whereas the Back key in Update
    // goes through BackStep.
    if (NaviViewController* navi = GameViewController::main().naviController) navi->Pop();
}
