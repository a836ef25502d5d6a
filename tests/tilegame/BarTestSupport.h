#pragma once
// Helpers of the bar and help tests on top of the board fixture: boards made
// from rectangles of cells, kinds set by hand on landed tiles, bar contents,
// the sound player with the game's clips, and the silent output's record.
#include <map>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioSink.h"
#include "tilegame/play/ItemTileSlot.h"
#include "tilegame/play/StarGroup.h"

namespace bartest {

using boardtest::kDt;

class BarTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::Audio::Reset();
        ConfigTile::SetTut_1_Finished();
        ConfigTile::SetTut_2_Finished();
        ConfigTile::SetTut_3_Finished();
        ConfigTile::SetTut_4_Finished();
    }
    void TearDown() override {
        BoardTest::TearDown();
        engine::Audio::Reset();
    }

    // A board of floors played as `playLevel` (10 by default: no tutorial,
    // every help open), run until play starts; the fixture's sound player gets
    // the game's clips and the play screen a star bar.
    GameLevelManager* MakeBoard(std::vector<levelgen::Floor> floors, int kinds, int playLevel = 10) {
        std::vector<int> k;
        for (int i = 1; i <= kinds; ++i) k.push_back(i);
        GameLevelManager* b = LoadMade(MakeLevel(playLevel, std::move(floors), k), playLevel);
        if (!b) return nullptr;
        GiveClips();
        stars = engine::GameObject::Create("StarGroup")->AddComponent<StarGroup>();
        stars->InitStarGroup(b->configLevelGame);
        play->starGroup = stars;
        RunUntilPlaying(b);
        return b;
    }
    void GiveClips() {
        auto clip = [](const std::string& n) { return engine::Resources::Load<engine::AudioClip>("Sounds/" + n); };
        sound->block_click = clip("block_click");
        sound->blockMoveFinish = clip("blockMoveFinish");
        sound->blockClear = clip("blockClear");
        sound->free_block = clip("free_block");
        sound->no_more_move = clip("no_more_move");
        sound->sfx_wind = clip("sfx_wind");
        sound->showBoard = clip("showBoard");
        sound->voice.clear();
        for (int i = 1; i <= 5; ++i) sound->voice.push_back(clip("voice_" + std::to_string(i)));
    }

    static std::shared_ptr<ItemData> Kind(int t) {
        return engine::Resources::Load<ItemData>("Data/Items/Item" + std::to_string(t));
    }
    // Gives the board tiles, in collection order, these kinds (no animation).
    static void SetKinds(GameLevelManager* b, const std::vector<int>& kinds) {
        auto tiles = b->CollectBoardTiles();
        ASSERT_EQ(tiles.size(), kinds.size());
        for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->itemData = Kind(kinds[i]);
    }
    static int KindOf(const ItemTile* t) { return t && t->itemData ? static_cast<int>(t->itemData->itemType) : 0; }
    static std::vector<int> Bar(GameLevelManager* b) { return b->BarKinds(); }
    // The first board tile of a kind that can be tapped.
    static ItemTile* Touchable(GameLevelManager* b, int kind) {
        for (ItemTile* t : b->CollectBoardTiles())
            if (KindOf(t) == kind && t->GetTouch_Avaiable()) return t;
        return nullptr;
    }
    // Taps a tappable tile of the kind and lets it land.
    void TapKind(GameLevelManager* b, int kind, double settle = 0.35) {
        ItemTile* t = Touchable(b, kind);
        ASSERT_TRUE(t) << "no tappable tile of kind " << kind;
        Tap(t);
        Run(settle);
    }
    // One-shot clip names played so far, in order.
    static std::vector<std::string> Clips() {
        std::vector<std::string> out;
        if (auto* rec = engine::Audio::recorder())
            for (auto& e : rec->oneShots()) out.push_back(e.clip.substr(e.clip.find_last_of('/') + 1));
        return out;
    }
    static void ClearClips() {
        if (auto* rec = engine::Audio::recorder()) rec->Clear();
    }
    // Every tile of the board still in play: board plus bar.
    static std::map<int, int> KindsInPlay(GameLevelManager* b) {
        std::map<int, int> c;
        for (ItemTile* t : b->CollectBoardTiles()) ++c[KindOf(t)];
        for (auto& s : b->listItemSlots)
            if (s && s->itemTile) ++c[KindOf(s->itemTile.get())];
        return c;
    }

    StarGroup* stars = nullptr;
};

}  // namespace bartest
