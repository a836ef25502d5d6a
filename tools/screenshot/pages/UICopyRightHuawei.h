#pragma once
// The store screenshot tool's copyright page: the store's certificate
// background with the app's name and its store app id written into the form.
// A blank job title takes the app's name; in the tool build (a PC) the page is
// Chinese and the name is the language table's (its HD name for HD targets).
#include <string>

#include "tools/screenshot/UIShotBase.h"

namespace engine {
class Text;
}
class UIImage;

class UICopyRightHuawei : public UIShotBase {
    ENGINE_COMPONENT(UICopyRightHuawei)
public:
    engine::Ref<UIImage> imageBg;
    engine::Ref<engine::Text> textName, textAppId;

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // The name and app id the page shows for a job title and app id (blank:
    // from the app and its configuration).
    static std::string NameFor(const std::string& jobTitle, bool ishd);
    static std::string AppIdFor(const std::string& jobAppId);
};
