#pragma once
// Folders of the desktop and editor tools. The product name and the build
// machine's folders are settings of the common configuration file
// ("TOOL_PRODUCT_NAME", "TOOL_DIR_PRODUCT_MAC", "TOOL_DIR_PRODUCT_WIN",
// "TOOL_ROOT_DIR_MAC", "TOOL_ROOT_DIR_WIN"), with built-in fallbacks.
#include <string>

class AppsConfig {
public:
    static std::string NAME();
    static std::string DIR_PRODUCT_PC_MAC();
    static std::string DIR_PRODUCT_PC_WIN();
    // The project root: the fixed folder on a desktop Mac or Windows player,
    // elsewhere the folder two levels above the app's data folder.
    static std::string ROOT_DIR_PC();
};
