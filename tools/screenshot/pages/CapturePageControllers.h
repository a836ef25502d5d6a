/*
 * Binds each capture page to its base controller, its view class and its template key. The tool's
 * three pages sit on PopViewController and the three job pages on UIViewController; loading, view
 * creation and layout come from CapturePageController. Callers reach a page through main(), may
 * set its infoScreenShot, and the page's view can read that back through capture::TargetOf.
 */
#pragma once
// The capture pages' controllers: the store screenshot tool's promo banner,
// icon and store copyright page (popup controllers whose views report when
// they are ready), and the command-line jobs' forms of the same pages.
#include "tools/screenshot/pages/CapturePageController.h"
#include "tools/screenshot/pages/UIAdHome.h"
#include "tools/screenshot/pages/UIAdHomeFlorp.h"
#include "tools/screenshot/pages/UICopyRightHuawei.h"
#include "tools/screenshot/pages/UICopyRightHuaweiCmd.h"
#include "tools/screenshot/pages/UIIcon.h"
#include "tools/screenshot/pages/UIIconFlorp.h"
#include "uikit/popup/PopViewController.h"

// The view made from the template must be a UIAdHomeFlorp, whatever the game type in the key; with
// another view class the cast in CreateUI leaves ui null and an error is logged.
class AdHomeViewController : public CapturePageController<PopViewController, UIAdHomeFlorp> {
public:
    static AdHomeViewController& main();
    AdHomeViewController() : CapturePageController("AdHomeViewController", false) {}
    std::string GetPrefabName() const override;
    void LayOutView() override;
};

class IconViewController : public CapturePageController<PopViewController, UIIconFlorp> {
public:
    static IconViewController& main();
    IconViewController() : CapturePageController("IconViewController", false) {}
    std::string GetPrefabName() const override;
};

// Its view reads the target's isHd from infoScreenShot in Start, so the target has to be set
// before the view starts.
class CopyRightViewController : public CapturePageController<PopViewController, UICopyRightHuawei> {
public:
    static CopyRightViewController& main();
    CopyRightViewController() : CapturePageController("CopyRightViewController", false) {}
    std::string GetPrefabName() const override { return "UICopyRightHuawei"; }
};

class AdHomeViewControllerCmd : public CapturePageController<UIViewController, UIAdHome> {
public:
    static AdHomeViewControllerCmd& main();
    // True makes CreateUI hide the navigation bar before the view is made, if the controller has a
    // navigation controller.
    AdHomeViewControllerCmd() : CapturePageController("AdHomeViewControllerCmd", true) {}
    std::string GetPrefabName() const override { return "UIAdHome"; }
    void LayOutView() override;
};

class IconViewControllerCmd : public CapturePageController<UIViewController, UIIcon> {
public:
    static IconViewControllerCmd& main();
    IconViewControllerCmd() : CapturePageController("IconViewControllerCmd", false) {}
    std::string GetPrefabName() const override { return "UIIcon"; }
};

class CopyRightViewControllerCmd : public CapturePageController<UIViewController, UICopyRightHuaweiCmd> {
public:
    static CopyRightViewControllerCmd& main();
    CopyRightViewControllerCmd() : CapturePageController("CopyRightViewControllerCmd", true) {}
    std::string GetPrefabName() const override { return "UICopyRightHuaweiCmd"; }
};
