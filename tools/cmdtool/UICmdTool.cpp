/*
 * Runs the one job of the command line once its view starts. ShowContent validates the job, starts
 * a time limit, then either processes pictures directly or pushes a page that takes over. Both
 * picture jobs load, transform, save and finish within the same call, and every failure on the way
 * is reported through the job's Finish, which also ends the program.
 */
#include "tools/cmdtool/UICmdTool.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Common.h"
#include "foundation/TextureCache.h"
#include "foundation/TextureUtil.h"
#include "tools/cmdtool/CmdToolData.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UICmdTool);

namespace {

// The wait counts real seconds, so a changed game time scale does not alter the limit. If the job
// has finished by then, this Finish has no effect.
engine::Routine EndAfter(float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    CmdToolData::main().Finish(false, "the job did not end within " + std::to_string(int(seconds)) + " s");
}

// Writes the picture to the job's output and ends the job either way.
void SaveAndFinish(const engine::Texture& tex, const std::string& path) {
    auto& job = CmdToolData::main();
    if (TextureUtil::SaveTextureToFile(tex, path)) job.Finish(true, "wrote " + path);
    else job.Finish(false, "cannot write " + path);
}

}  // namespace


void UICmdTool::Start() {
    UIView::Start();
    LayOut();
    ShowContent();
}

void UICmdTool::ShowContent() {
    auto& job = CmdToolData::main();
    if (UIText* t = textTitle.get()) {
        t->set_text(job.type);
        t->SetActive(false);
    }
    if (std::string why = job.Validate(); !why.empty()) {
        job.Finish(false, why);
        return;
    }
    // The limit starts only after validation, so a bad job ends at once with its own message, and
    // before the page is pushed, so a page that never finishes is still ended.
    StartRoutine(EndAfter(kTimeLimit));
    if (job.type == CmdToolData::TypeIconRound) return OnIconRound();
    if (job.type == CmdToolData::TypeMergeImage) return OnMergeImage();
    // Pushing needs a navigation controller as this view's owner; with any other owner the cast
    // gives null and the job fails.
    auto* navi = dynamic_cast<NaviViewController*>(controller());
    UIViewController* page = job.controller();
    if (!navi || !page) {
        job.Finish(false, "no page for the job type " + job.type);
        return;
    }
    navi->Push(page);
}

// The input is src and the output dst; picIcon and picOutPut play no part here.
void UICmdTool::OnIconRound() {
    auto& job = CmdToolData::main();
    auto tex = TextureCache::main().Load(job.src);
    if (!tex) return job.Finish(false, "not a picture: " + job.src);
    // The radius is in pixels of the picture.
    SaveAndFinish(*TextureUtil::RoundRectTexture(*tex, float(job.radius)), job.dst);
}

void UICmdTool::OnMergeImage() {
    auto& job = CmdToolData::main();
    auto bg = TextureCache::main().Load(job.picBg);
    auto ft = TextureCache::main().Load(job.picIcon);
    // Both pictures are loaded before either is tested, and if both fail the background is the one
    // named.
    if (!bg) return job.Finish(false, "not a picture: " + job.picBg);
    if (!ft) return job.Finish(false, "not a picture: " + job.picIcon);
    float scale = Common::GetBestFitScale(float(ft->width()), float(ft->height()), float(bg->width()),
                                          float(bg->height()));
    // Sizes are cut to whole pixels: at scale 0.5 a front picture of 301 x 200 becomes 150 x 100.
    int w = int(std::trunc(ft->width() * scale)), h = int(std::trunc(ft->height() * scale));
    auto front = TextureUtil::ConvertSize(*ft, w, h);
    SaveAndFinish(*TextureUtil::MergeTextureGPU(*bg, *front), job.picOutPut);
}


void UICmdTool::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("textTitle", textTitle);
}
