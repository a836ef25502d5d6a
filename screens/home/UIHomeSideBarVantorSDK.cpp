/*
 * Binds the side bar's buttons, picks their visibility from the configuration and then corrects it
 * for the mini program host in use. A share click is routed by host as well: to the host object,
 * to a text share or to the inherited handler. Whatever changes the bar's alignment or shows a
 * button later has to lay it out again.
 */
#include "screens/home/UIHomeSideBarVantorSDK.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"
#include "tilegame/meta/VantorSDK.h"
#include "platform/share/Share.h"
#include "uikit/layout/LayOutRelation2.h"
#include "uikit/widget/UIButton.h"

ENGINE_REGISTER_COMPONENT(UIHomeSideBarVantorSDK);

void UIHomeSideBarVantorSDK::Awake() {
    UIHomeBarBase::Awake();
    main_ = this;
    // A layout set in the template is kept; the object is searched only when the field is empty.
    if (!layOutRelationV) layOutRelationV = gameObject()->GetComponent<LayOutRelation2>();
    btnSetting = Bind("BtnSetting", [this] { OnClickBtnSetting(); });
    btnMore = Bind("BtnMore", [this] { OnClickBtnMore(); });
    btnShare = Bind("BtnShare", [this] { OnClickBtnShareSDK(); });
    btnNoAd = Bind("BtnNoAd", [this] { OnClickBtnNoAd(); });
    Show(btnMore.get(), IsMoreShown());
    Show(btnShare.get(), Config::main().isHaveShare());
    Show(btnNoAd.get(), Config::main().isHaveRemoveAd());
    if (Platform2::isMiniProgram) {
        bool byte = Platform2::isbyte;
        Show(btnSetting.get(), !byte);
        // Replaces the isHaveShare choice made above, so this block has to stay below it.
        Show(btnShare.get(), !byte && !Platform2::iskuaishou && !Platform2::isminiprogram_4399 &&
                                 !Platform2::isMiniprogam_vivo);
        Show(btnNoAd.get(), false);
        Show(btnMusic.get(), false);
        Show(btnSound.get(), false);
    }
}

void UIHomeSideBarVantorSDK::Start() {
    UIHomeBarBase::Start();
    LayOut();
}

void UIHomeSideBarVantorSDK::SetLayoutLeft() {
    if (LayOutBase* ly = layOutRelationV.get()) {
        ly->alignX = LayOutBase::Align::LEFT;
        // Applies the new alignment at once instead of at the next layout pass.
        ly->LayOut();
    }
}

void UIHomeSideBarVantorSDK::OnRecordVideoFinish() {
    // Covers the byte host, where Awake hid the button; the layout pass then makes room for it.
    if (!btnShare) return;
    Show(btnShare.get(), true);
    LayOut();
}

void UIHomeSideBarVantorSDK::OnClickBtnShareSDK() {
    // Tested before the general mini program case, which would match byte too. With no host object
    // the click ends here and opens no other share.
    if (Platform2::isMiniProgram && Platform2::isbyte) {
        if (VantorSDK* host = VantorSDK::main()) host->OnShareVideo();
        return;
    }
    if (Platform2::isMiniProgram) {
        Config& c = Config::main();
        Vantor::Game::Share::main().ShareText(c.channel(), c.shareTitle(), c.shareUrl());
        return;
    }
    OnClickBtnShare();
}

void UIHomeSideBarVantorSDK::VisitFields(engine::FieldVisitor& v) {
    UIHomeBarBase::VisitFields(v);
    v("btnMusic", btnMusic);
    v("btnSound", btnSound);
    v("layOutRelationV", layOutRelationV);
}
