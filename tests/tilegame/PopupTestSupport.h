#pragma once
// Shared fixture of the popup tests: the kit fixture plus what a play scene
// gives its popups: the real play screen (GamePlayManager) on a test object,
// the ad hooks, a toast host, the sound and music players, and stand-in
// "Play" and "Menu" scenes whose loads are recorded. Popups come from their
// templates, as the play scene makes them.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/serial/Template.h"
#include "engine/ui/Text.h"
#include "tests/tilegame/MetaTestSupport.h"
#include "tilegame/meta/Ad_Manager.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/MusicManager.h"
#include "tilegame/play/SoundManager.h"

namespace popuptest {

class PopupTest : public metatest::MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        auto& eng = engine::Engine::Get();
        eng.RegisterScene("Play", -1, [] {});
        eng.RegisterScene("Menu", -1, [] {});
        eng.AddSceneLoaded([this](engine::Scene& s) { loaded.push_back(s.name()); });
        popup::HostGameFinish::hostGameFinish = nullptr;
        popup::HostGameFinish::calls = 0;
        ConfigTile::GetSound();
        ConfigTile::GetMusic();
        ConfigTile::GetLevelStar();
        ConfigTile::currCoin = ConfigTile::GetCoin();

        sound = SoundManager::Ensure();
        music = MusicManager::Ensure();
        BuildScene();
        ConfigTile::gameState = GAME_STATE::PLAYING;
    }
    // The play scene's objects; after a scene load has destroyed them, again
    // with a new canvas:
    // a canvas with the play screen and the toast host, and the ad hooks
    // (kept across scenes once awake).
    void BuildScene(bool newCanvas = false) {
        if (newCanvas) {
            canvas = engine::GameObject::Create("Canvas");
            engine::RectTransform::Of(canvas);
            canvas->AddComponent<engine::Canvas>();
        }
        if (!AdmobManager::instance || !Ad_Manager::instance) {
            auto* hooks = engine::GameObject::Create("Hooks");
            hooks->AddComponent<AdmobManager>();
            hooks->AddComponent<Ad_Manager>();
        }
        // The play screen wakes (its `instance`) but never starts: no level
        // is dealt under these popups.
        auto* play = engine::GameObject::Create("GamePlayManager", canvas);
        playScreen = play->AddComponent<GamePlayManager>();
        playScreen->set_enabled(false);
        auto* toastsObj = engine::GameObject::Create("NotificationPopup", canvas);
        toasts = toastsObj->AddComponent<NotificationPopup>();
        toasts->itemNotificationPrefab = engine::Template::Load("Prefab/Notification/ItemNotification");
    }
    void TearDown() override {
        popup::HostGameFinish::hostGameFinish = nullptr;
        Ad_Manager::ClearContinueHook();
        MetaTest::TearDown();
    }

    // A popup made from its template under the canvas (inactive, as in the
    // play scene); its component.
    template <typename T>
    T* MakePopup(const std::string& path) {
        auto t = engine::Template::Load(path);
        EXPECT_TRUE(t) << path;
        if (!t) return nullptr;
        engine::GameObject* go = t->Instantiate(canvas);
        EXPECT_FALSE(go->activeSelf()) << path << " must start inactive";
        return go->GetComponent<T>();
    }

    static bool Active(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Active(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Seconds until `pred` holds, stepping frames (at most `limit` seconds).
    template <typename Pred>
    double TimeUntil(Pred pred, double limit = 6) {
        double t = 0;
        while (!pred() && t < limit) {
            Frames(1);
            t += metatest::kDt;
        }
        return t;
    }
    // A click on a kit button and its click animation played out.
    void Tap(KTUIButton* b) {
        ASSERT_TRUE(b);
        ASSERT_TRUE(Active(b)) << b->gameObject()->name() << " is not shown";
        Click(b);
        Run(0.4);
    }
    // An object's rectangle in world units, grown about its centre by `grow`
    // (the largest scale an animation gives it).
    struct Box {
        float x0, y0, x1, y1;
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    static Box BoxOf(engine::GameObject* go, float grow = 1) {
        engine::Vec3 c[4];
        engine::RectTransform::Of(go)->GetWorldCorners(c);
        const float cx = (c[0].x + c[2].x) / 2, cy = (c[0].y + c[2].y) / 2;
        const float hw = (c[2].x - c[0].x) / 2 * grow, hh = (c[2].y - c[0].y) / 2 * grow;
        return {cx - hw, cy - hh, cx + hw, cy + hh};
    }
    // Every pair of the named objects (paths below `root`, each with its
    // growth) lies apart.
    static void ExpectApart(engine::GameObject* root, const std::vector<std::pair<std::string, float>>& parts) {
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                engine::GameObject* a = root->Find(parts[i].first);
                engine::GameObject* b = root->Find(parts[j].first);
                ASSERT_TRUE(a && b) << parts[i].first << ", " << parts[j].first;
                EXPECT_FALSE(BoxOf(a, parts[i].second).Overlaps(BoxOf(b, parts[j].second)))
                    << parts[i].first << " overlaps " << parts[j].first;
            }
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (engine::GameObject* child : toasts->gameObject()->children())
            if (auto* t = child->GetComponentInChildren<engine::Text>(true)) out.push_back(t->text);
        return out;
    }

    GamePlayManager* playScreen = nullptr;
    NotificationPopup* toasts = nullptr;
    SoundManager* sound = nullptr;
    MusicManager* music = nullptr;
    std::vector<std::string> loaded;
};

}  // namespace popuptest
