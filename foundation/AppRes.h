/*
 * Gathers tunable amounts and asset paths that other code reads by name, with no logic of its own.
 * The numbers and path strings are compile-time constants, while the colour and the borders are
 * shared variables that can be changed at run time. A path that matches no asset still compiles,
 * and the mistake shows up only when something loads it. Several constants deliberately or not
 * hold the same path, so replacing one image file can alter more than one place.
 */
#pragma once
// Framework gold amounts, the title colour, nine-slice borders and the paths
// (without extension) of its sounds, templates and images.
#include "engine/core/Math.h"
#include "foundation/Vector4.h"

class AppRes {
public:
    static constexpr int GOLD_SHARE = 5;
    static constexpr int GOLD_GUANKA = 3;
    static constexpr int GOLD_COMMENT = 3;
    // AppSceneBase::ApplyRunValues grants the first-run gold with its own literal 10, so a change
    // here does not alter that amount.
    static constexpr int GOLD_INIT_VALUE = 10;
    static constexpr int GOLD_GUANKA_STEP = 4;
    // Built from 0 to 255 channel values. Being static inline without const, it is a single
    // program-wide variable, and assigning to it affects later readers everywhere.
    static inline engine::Color colorTitle = engine::Color::Bytes(248, 136, 22);
    // The four components are equal in these borders, so their order has no effect now; unequal
    // values would make the component order of Vector4 matter.
    static inline Vector4 borderUIViewAlertBgBoard{18, 18, 18, 18};
    static inline Vector4 borderUIViewAlertBgBtn{18, 18, 18, 18};
    static inline Vector4 borderCellSettingBg{18, 18, 18, 18};

    static constexpr const char* AUDIO_BG = "AppCommon/Audio/Bg";
    static constexpr const char* AUDIO_BTN_CLICK = "AppCommon/Audio/BtnClick";
    // File names mix underscores and hyphens, as in word_ok and word-failed, so a path cannot be
    // derived from its constant's name.
    static constexpr const char* AUDIO_WORD_OK = "AppCommon/Audio/word_ok";
    static constexpr const char* AUDIO_WORD_FAIL = "AppCommon/Audio/word-failed";
    static constexpr const char* AUDIO_LETTER_DRAG_1 = "AppCommon/Audio/letter-drag-1";
    static constexpr const char* AUDIO_LETTER_DRAG_2 = "AppCommon/Audio/letter-drag-2";
    static constexpr const char* AUDIO_LETTER_DRAG_3 = "AppCommon/Audio/letter-drag-3";
    static constexpr const char* AUDIO_LETTER_DRAG_4 = "AppCommon/Audio/letter-drag-4";
    static constexpr const char* AUDIO_SELECT = "AppCommon/Audio/select";
    static constexpr const char* AUDIO_SUCCESS_1 = "AppCommon/Audio/success-1";
    static constexpr const char* AUDIO_SUCCESS_2 = "AppCommon/Audio/success-2";
    static constexpr const char* Audio_PopupOpen = "AppCommon/Audio/PopUp/PopupOpen";
    static constexpr const char* Audio_PopupClose = "AppCommon/Audio/PopUp/PopupClose";
    // Same constant name as in AppCommon, but rooted at AppCommon/ instead of Prefab/; the same
    // holds for PREFAB_MOREAPP_CELL_ITEM below.
    static constexpr const char* PREFAB_SETTING = "AppCommon/Prefab/Setting/UISettingController";
    static constexpr const char* PREFAB_MOREAPP_CELL_ITEM = "AppCommon/Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM = "AppCommon/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_MathFormulationCellItem = "AppCommon/Prefab/MathFormulation/UIMathFormulationCellItem";
    static constexpr const char* PREFAB_UITIPS = "AppCommon/Prefab/TipsBar/UITips";
    static constexpr const char* PREFAB_UIHowToPlayController = "AppCommon/Prefab/HowToPlay/UIHowToPlayController";
    static constexpr const char* PREFAB_UIKaZhuLeController = "AppCommon/Prefab/KaZhuLe/UIKaZhuLeController";
    // Shares its file with IMAGE_CELL_BG_BLUE, so new artwork there changes both uses; the border
    // that goes with it must still fit.
    static constexpr const char* IMAGE_UIVIEWALERT_BG_BOARD = "App/UI/Setting/SettingCellBgBlue";
    static constexpr const char* IMAGE_CELL_BG_BLUE = "App/UI/Setting/SettingCellBgBlue";
    // The spelling Oringe is part of the asset path, so correcting it here alone would point to a
    // different file. IMAGE_CELL_BG_ORINGE uses the same file.
    static constexpr const char* IMAGE_UIVIEWALERT_BG_BTN = "App/UI/Setting/SettingCellBgOringe";
    static constexpr const char* IMAGE_CELL_BG_ORINGE = "App/UI/Setting/SettingCellBgOringe";
    static constexpr const char* IMAGE_CELL_BG_YELLOW = "App/UI/Setting/SettingCellBgYellow";
    // For music and sound alike, the off image is the on image's path with Grey appended.
    static constexpr const char* IMAGE_BtnMusicOn = "App/UI/Home/MusicButton";
    static constexpr const char* IMAGE_BtnMusicOff = "App/UI/Home/MusicButtonGrey";
    static constexpr const char* IMAGE_BtnSoundOn = "App/UI/Home/SoundButton";
    static constexpr const char* IMAGE_BtnSoundOff = "App/UI/Home/SoundButtonGrey";
    static constexpr const char* IMAGE_LOGO = "App/UI/Home/Logo";
    static constexpr const char* IMAGE_GUANKA_ITEM_DOT0 = "App/UI/Guanka/dot0";
    static constexpr const char* IMAGE_GUANKA_ITEM_DOT1 = "App/UI/Guanka/dot1";
    static constexpr const char* IMAGE_GUANKA_CELL_BG = "App/UI/Guanka/guanka_cell_bg";
    static constexpr const char* IMAGE_GUANKA_CELL_BG_LOCK = "App/UI/Guanka/guanka_cell_bg_lock";
    // One background for each of three item states: unlocked, locked and being played.
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_UNLOCK = "App/UI/Guanka/guanka_item_unlock";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_LOCK = "App/UI/Guanka/guanka_item_lock";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_PLAY = "App/UI/Guanka/guanka_item_playing";
    // The same chip in four looks: plain, green for the animation, orange for selected and red for
    // error.
    static constexpr const char* IMAGE_ITEM_PIC_NORMAL = "App/UI/Game/GameBox/chip2";
    static constexpr const char* IMAGE_ITEM_PIC_ANIMATION = "App/UI/Game/GameBox/chipgreen2";
    static constexpr const char* IMAGE_ITEM_PIC_SEL = "App/UI/Game/GameBox/chiporange2";
    static constexpr const char* IMAGE_ITEM_PIC_ERROR = "App/UI/Game/GameBox/chipred2";
    static constexpr const char* IMAGE_MATHFORMULATION_DOT_HEAD = "App/UI/Game/FormulationBar/head";
    static constexpr const char* IMAGE_MATHFORMULATION_DOT_NUM = "App/UI/Game/FormulationBar/dot_num";
    static constexpr const char* IMAGE_MATHFORMULATION_DOT_MATH = "App/UI/Game/FormulationBar/dot_math";
    // This and the next two constants name one file, so a separate look for one of them needs a
    // new path here, not a new image under the old name.
    static constexpr const char* IMAGE_COMMON_BG = "App/UI/Bg/GuankaBg";
    static constexpr const char* IMAGE_GUANKA_BG = "App/UI/Bg/GuankaBg";
    static constexpr const char* IMAGE_MOREAPP_BG = "App/UI/Bg/GuankaBg";
    static constexpr const char* IMAGE_GAME_BG = "App/UI/Bg/GameBg";
    static constexpr const char* IMAGE_PLACE_BG = "App/UI/Bg/PlaceBg";
    static constexpr const char* IMAGE_LEARN_BG = "App/UI/Bg/LearnBg";
    static constexpr const char* IMAGE_SETTING_BG = "App/UI/Bg/SettingBg";
};
