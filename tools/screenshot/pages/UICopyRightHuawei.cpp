#include "tools/screenshot/pages/UICopyRightHuawei.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "tools/cmdtool/CmdToolData.h"
#include "tools/screenshot/pages/CapturePageUtil.h"
#include "uikit/widget/UIImage.h"

ENGINE_REGISTER_COMPONENT(UICopyRightHuawei);

std::string UICopyRightHuawei::NameFor(const std::string& jobTitle, bool ishd) {
    // A job title that is not blank is returned at once, without touching the language.
    if (!Common::BlankString(jobTitle)) return jobTitle;
    std::string name = Common::GetAppName();
    if (Platform2::isEditor || Platform2::isPC) {
        // The language must change before the lookup, so that the string comes from the Chinese
        // table. It is not set back here.
        Language::main().SetLanguage(Chinese, false);
        name = Language::main().GetString(ishd ? "APP_NAME_HD" : "APP_NAME");
    }
    return name;
}

std::string UICopyRightHuawei::AppIdFor(const std::string& jobAppId) {
    if (!Common::BlankString(jobAppId)) return jobAppId;
    return Config::main().GetAppIdOfStore("huawei");
}

void UICopyRightHuawei::Awake() {
    UIShotBase::Awake();
    capture::SetPicture(imageBg.get(), capture::LoadCopyRightBackground());
}

void UICopyRightHuawei::Start() {
    UIShotBase::Start();
    auto target = capture::TargetOf(*this);
    // Without a target the page counts as not HD.
    bool ishd = target && target->isHd;
    std::string name = NameFor(CmdToolData::main().apptitle, ishd);
    if (auto* t = textName.get()) t->text = name;
    // Must precede AppIdFor: the configuration is parsed again for the HD flag, and the fallback
    // app id is read from it.
    Config::main().ReParseJson(ishd);
    std::string appid = AppIdFor(CmdToolData::main().appid);
    if (auto* t = textAppId.get()) t->text = appid;
    engine::Log::Debug("name=" + name + " appid=" + appid + " ishd=" + (ishd ? "true" : "false"));
    LayOut();
    OnUIDidFinish(1);
}

void UICopyRightHuawei::LayOut() {
    UIShotBase::LayOut();
    capture::PlaceCopyRightTexts(imageBg.get(), textName.get(), textAppId.get());
}

void UICopyRightHuawei::VisitFields(engine::FieldVisitor& v) {
    UIShotBase::VisitFields(v);
    v("imageBg", imageBg);
    v("textName", textName);
    v("textAppId", textAppId);
}
