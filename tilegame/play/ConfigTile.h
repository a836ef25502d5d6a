#pragma once
// The tile game's one store of saved state, constants and shared flags. Every
// setter writes the stored preference and saves at once, so a crash never
// loses a change; changes that belong together (a win, a grant of several
// lines) run inside an engine::PreferencesBatch and reach the disk as one.
// Stored numbers are range-checked where they are read (a warning names the
// key and the value once per run) and sums over them saturate.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tilegame/play/TileEnums.h"
#include "tilegame/play/TileEvent.h"
#include "tilegame/play/TileRecords.h"

class ConfigTile {
public:
    ConfigTile() = delete;

    // ---- stored keys ----
    static constexpr const char* COIN = "coin";
    static constexpr const char* SOUND = "sound";
    static constexpr const char* MUSIC = "music";
    static constexpr const char* SPIN_LASTTIME = "spin_lastTime";
    static constexpr const char* PIGGYBANK = "piggyBank";
    static constexpr const char* CHEST_STAR = "chest_countStar";
    static constexpr const char* LEVEL_STAR = "levelStar";
    static constexpr const char* CURR_LEVEL = "CURR_LEVEL";
    static constexpr const char* TUT_1 = "tut_1";
    static constexpr const char* TUT_2 = "tut_2";
    static constexpr const char* TUT_3 = "tut_3";
    static constexpr const char* TUT_4 = "tut_4";
    static constexpr const char* IAP = "iap_";
    static constexpr const char* RATE = "rate";
    static constexpr const char* REMOVE_AD = "remove_Ad";
    static constexpr const char* DAILY_FREECOIN = "daily_freecoin";
    static constexpr const char* DAILY_VIDEOCOIN = "daily_videocoin";
    static constexpr const char* DAILY_VIDEOCOIN_COUNT = "daily_videocoin_count";
    static constexpr const char* DAILY_FREEREVIVE = "daily_freerevive";

    // ---- constants ----
    static constexpr int TIME_SPIN = 86400;
    static constexpr int MAX_LEVEL = 1000;
    static constexpr int interstitialAd_levelShowAd = 2;
    static constexpr int interstitialAd_SHOW_WIN_INTERVAL = 2;
    static constexpr int interstitialAd_SHOW_LOSE_INTERVAL = 2;
    static constexpr int interstitialAd_SHOW_PAUSE_INTERVAL = 1;
    static constexpr int DAILY_VIDEOCOIN_MAX = 10;
    static constexpr int PRICE_COIN_REVIVE = 100;
    static constexpr int kMaxStars = 3;

    // ---- run-wide fields ----
    static bool isShowStarterPack;
    static THEME_TYPE currTheme;
    static std::vector<START_MOVE_TYPE> listStartMoveType;
    static GAME_STATE gameState;
    static TileEvent<int> OnChangeCoin;
    static int currCoin;
    static bool isSound;
    static bool isMusic;
    static int SPIN_PRICE;
    static TileEvent<> OnChangeSpin_LastTime;
    static int currPiggyBankCoin;
    static int ADD_PIGGYBANK_COIN;
    static int PIGGYBANK_COIN_MAX;
    static int PIGGYBANK_COIN_MIN;
    static int PIGGYBANK_COIN_xVALUE;
    static TileEvent<> OnChange_PiggyBank_Coin;
    static int CHEST_STAR_MAX;
    static std::map<int, int> currDic_LevelStars;
    static bool isHackMode;
    static bool isSelectLevel;
    static int currSelectLevel;
    static int currLevel;
    static bool isShowTut2, isShowTut3, isShowTut4;
    static int interstitialAd_countWin, interstitialAd_countLose, interstitialAd_countRestart,
        interstitialAd_countPause;
    static float AUTO_TIME_TO_SUGGEST_SHUFFLE;
    static int COIN_PRICE_ITEM;
    static int countShowFreeItem;
    static int INTERVAL_SHOW_FREEITEM_POPUP;

    // ---- stored values ----
    static int GetCoin();
    static void SetCoin(int coinValue);
    // SetCoin(currCoin + delta), stopping at 0 and at the largest count.
    static void AddCoin(int delta);
    static int GetCount_ItemHelp(ITEMHELP_TYPE kind);
    static void SetCount_ItemHelp(ITEMHELP_TYPE kind, int count);
    static void GetSound();
    static void SetSound(bool on);
    static void GetMusic();
    static void SetMusic(bool on);
    static int64_t GetSpinLastTime();
    static void SetSpin_LastTime();
    static int GetPiggyBank();
    static void SetPiggyBank(int coins);
    static int GetChestCountStar();
    static void SetChestCountStar(int count);
    static void GetLevelStar();
    static void SetLevelStar(int level, int star);
    static void GetCurrLevel();
    static void SetCurrLevel(int level);
    static bool GetTut_1_Finished();
    static void SetTut_1_Finished();
    static bool GetTut_2_Finished();
    static void SetTut_2_Finished();
    static bool GetTut_3_Finished();
    static void SetTut_3_Finished();
    static bool GetTut_4_Finished();
    static void SetTut_4_Finished();
    static bool GetTut_Finished(TUT tut);
    static void SetTut_Finished(TUT tut);
    static bool GetBuyIAP(IAP_ID idPack);
    static void SetBuyIAP(IAP_ID idPack);
    static bool GetRate();
    static void SetRate();
    static bool GetRemoveAd();
    static void SetRemoveAd();
    static int GetDaily_FreeCoin();
    static void SetDaily_FreeCoin();
    static int GetDaily_VideoCoin();
    static void SetDaily_VideoCoin();
    static int GetDaily_VideoCoin_Count();
    static void SetDaily_VideoCoin_Count(int count);
    static int GetDaily_FreeRevive();
    static void SetDaily_FreeRevive();

    // ---- operations ----
    static void BuySucces_ItemShop(const ConfigItemShopData& itemShopData);
    // Credits every line `times` times in one durable save.
    static void BuySucces_ItemShops(const std::vector<ConfigItemShopData>& lines, int times = 1);
    static SHOPITEM ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE itemHelpType);
    static int GetCountItem_Pack_ItemType(SHOPITEM shopItemType, const ConfigPackData& configPackData);
    // Adds a triple's share to the bank in memory and in the store; the share
    // is saved with the level's end (SavePiggyBank, or any save before it).
    static void AddPiggyBank_Coin();
    static void SavePiggyBank();
    static bool CheckSpinAvaiable();
    // Whole seconds since 2020-01-01 00:00 UTC.
    static int64_t GetTimeStamp();
    // Local day stamp: year * 10000 + day of the year.
    static int GetCurrDayTime();
    static bool CheckDaily_FreeCoin();
    static bool CheckDaily_VideoCoin();
    static bool CheckDaily_FreeRevive();
    static void SetDaily_VideoCoin_AddCount();
    static int LevelStar(int level);
    static int GetCountStars();
    static bool CheckTutorial_1();
    static bool CheckTutorial_2();
    static bool CheckTutorial_3();
    static bool CheckTutorial_4();
    static std::string FormatTime(int64_t seconds);
    static bool CheckWideScreen();

    // Puts every run-wide field back to its start value (tests, a fresh run).
    static void ResetRunState();

    // The stored integer `key`, or `def` when it holds nothing. A value of
    // another type gives `def` and one outside [lo, hi] the nearest end; both
    // log a warning with the key and the value, once per key and run.
    static int GetStoredInt(const std::string& key, int def, int lo, int hi);

private:
    static void SaveInt(const std::string& key, int value);
    static inline bool piggyBankUnsaved_ = false;
};
