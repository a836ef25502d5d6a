/*
 * Holds compile-time strings and numbers under one class name, plus one changeable setting and one
 * function that reads the live screen. Paths are plain literals, so the compiler does not notice
 * one that matches no asset.
 */
#pragma once
// Framework constants: template paths, scene names, day steps, the ad banner
// height, and the base scale of the screen.
class AppCommon {
public:
    static constexpr const char* STR_LANGUAGE_REPLACE = "xxx";
    static constexpr const char* PREFAB_UICELLBASE = "Prefab/TableView/UICellBase";
    static constexpr const char* PREFAB_UISettingCellItem = "Prefab/Setting/UISettingCellItem";
    static constexpr const char* PREFAB_UILanguageCellItem = "Prefab/Setting/UILanguageCellItem";
    // The next three paths end in the same template name and differ in the root folder alone, so
    // the choice of constant decides which folder supplies the cell.
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_COMMON = "Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_APP = "App/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_APPCommon = "AppCommon/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_MOREAPP_CELL_ITEM = "Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr const char* PREFAB_PLACE_CELL_ITEM_COMMON = "Prefab/Place/UIPlaceCellItem";
    // Despite the APP suffix this path starts at AppCommon/, whereas PREFAB_GUANKA_CELL_ITEM_APP
    // starts at App/.
    static constexpr const char* PREFAB_PLACE_CELL_ITEM_APP = "AppCommon/Prefab/Place/UIPlaceCellItem";
    static constexpr const char* PREFAB_SHOP_CELL_ITEM = "Prefab/Shop/UIShopCellItem";
    // AppRes has a constant of the same name whose path starts at AppCommon/, so the class
    // qualifier decides which template is meant.
    static constexpr const char* PREFAB_SETTING = "Prefab/Setting/UISettingController";
    static constexpr const char* PREFAB_UIImageText = "Prefab/UIKit/UIImageText";
    static constexpr int NO_APPCENTER_DAYS = 1;
    static constexpr int NO_APPVERSION_UPDATE_DAYS = 3;
    // The hand-over in AppPreLoad loads its scene by build index 1, not by one of these names.
    static constexpr const char* NAME_SCENE_PLACE = "PlaceScene";
    static constexpr const char* NAME_SCENE_GUANKA = "GuankaScene";
    static constexpr const char* NAME_SCENE_MAIN = "MainScene";
    static constexpr const char* NAME_SCENE_GAME = "GameScene";
    static constexpr const char* NAME_SCENE_SETTING = "SettingScene";
    static constexpr const char* NAME_SCENE_MOREAPP = "MoreAppScene";
    static constexpr const char* NAME_SCENE_APPSCENE = "AppScene";
    static constexpr const char* NAME_SCENE_SCREENSHOT = "ScreenShotScene";
    static constexpr const char* NAME_SCENE_INTRODUCE = "IntroduceScene";
    static constexpr float HEIGHT_AD_BANNER_CANVAS = 128.0f;
    // Not const, unlike the values above: as an inline static it is one shared variable, and a
    // write to it is seen across the program.
    static inline int USER_COMMENT_DAY_STEP = 2;

    // Screen width / 2048 when the screen is wider than high, else / 1536.
    static float scaleBase();
    static const char* urlAdConfig() { return ""; }
};
