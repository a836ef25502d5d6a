/*
 * Reads a job file into one shared object, checks it, and ends the program with the job's result.
 * main() creates the object and parses at once, Validate then tells whether the job can run, and
 * controller() picks the page for jobs that render. Success and failure both go through Finish,
 * which keeps the first outcome. Parse errors are only stored, so the caller has to ask Validate
 * before it uses the fields.
 */
#include "tools/cmdtool/CmdToolData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "foundation/Common.h"
#include "foundation/FileUtil.h"
#include "foundation/JsonUtil.h"
#include "foundation/Platform2.h"
#include "foundation/TextureUtil.h"
#include "tools/cmdtool/CmdToolViewController.h"
#include "tools/screenshot/pages/CapturePageControllers.h"

using engine::Log;

namespace {

// The pointer is returned by reference so that main() can fill it and ResetMain can clear it.
CmdToolData*& Instance() {
    static CmdToolData* instance = nullptr;
    return instance;
}

bool IsFile(const std::string& path) {
    // With an error code, a path that cannot be examined answers false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// A failed parse still leaves an object behind, so later calls return it with its parseError and
// do not read the file again.
CmdToolData& CmdToolData::main() {
    if (!Instance()) {
        Instance() = new CmdToolData();
        Instance()->ParseData();
    }
    return *Instance();
}

// References obtained from main() earlier are invalid after this.
void CmdToolData::ResetMain() {
    delete Instance();
    Instance() = nullptr;
}

bool CmdToolData::IsCmdMode() { return programArguments.size() > 1; }

bool CmdToolData::IsRenderType(const std::string& t) {
    return t == TypeAdHome || t == TypeIcon || t == TypeHuaweiCopyRight;
}

// An early return resets only isParsed and parseError; the job fields keep their former values, so
// isParsed has to be checked first.
void CmdToolData::ParseData() {
    isParsed = false;
    parseError.clear();
    if (!IsCmdMode()) return;
    const std::string& file = programArguments[1];
    if (!IsFile(file)) {
        parseError = "no job file " + file;
        return;
    }
    auto bytes = FileUtil::ReadDataAuto(file);
    if (!bytes) {
        parseError = "the job file is empty: " + file;
        return;
    }
    auto root = JsonUtil::Parse(FileUtil::DecodeUtf8(*bytes), file);
    if (!root || !root->is_object()) {
        parseError = "the job file is not a JSON object: " + file;
        return;
    }
    auto text = [&](const char* key, const char* def = "") { return JsonUtil::GetString(*root, key, def); };
    // Numbers pass through text, so a missing key takes its default text: fontSize without an
    // entry is converted from "64".
    auto number = [&](const char* key, const char* def) { return Common::String2Int(text(key, def)); };
    type = text("type");
    appid = text("appid");
    apptitle = text("apptitle");
    picBg = text("picBg");
    picIcon = text("picIcon");
    picOutPut = text("output");
    width = number("width", "0");
    height = number("height", "0");
    x = number("x", "0");
    y = number("y", "0");
    isHd = JsonUtil::GetBool(*root, "isHd", false);
    src = text("src");
    dst = text("dst");
    radius = number("radius", "0");
    fontSize = number("fontSize", "64");
    widthText = number("widthText", "0");
    heightText = number("heightText", "0");
    color = Common::RGBString2ColorA(text("color"));
    isParsed = true;
}

// The checks run in the order parse, type, inputs, output, window size, and the first problem
// found is the one returned.
std::string CmdToolData::Validate() const {
    if (!isParsed) return parseError.empty() ? "no job file" : parseError;
    const bool render = IsRenderType(type), round = type == TypeIconRound, merge = type == TypeMergeImage;
    if (!render && !round && !merge) return "unknown job type \"" + type + "\"";
    auto missing = [](const char* key, const std::string& path, bool required) -> std::string {
        if (Common::BlankString(path)) return required ? std::string("no input file given (") + key + ")" : "";
        return IsFile(path) ? "" : std::string("no input file ") + path + " (" + key + ")";
    };
    std::vector<std::pair<const char*, const std::string*>> inputs;
    if (round) inputs = {{"src", &src}};
    else if (merge || type == TypeAdHome) inputs = {{"picBg", &picBg}, {"picIcon", &picIcon}};
    else if (type == TypeIcon) inputs = {{"picBg", &picBg}};
    // The pictures of a rendering job may be left out (the page shows none);
    // one that is named must be there.
    for (const auto& [key, path] : inputs)
        if (std::string why = missing(key, *path, !render); !why.empty()) return why;
    if (Common::BlankString(round ? dst : picOutPut)) return round ? "blank output path (dst)" : "blank output path (output)";
    // Only these two types have their window size checked. A side of 2732 passes, while 0 or 2733
    // is refused.
    if (type == TypeAdHome || type == TypeIcon) {
        if (width < 1 || width > kMaxScreenSide || height < 1 || height > kMaxScreenSide)
            return "window size " + std::to_string(width) + " x " + std::to_string(height) + " is not within 1.." +
                   std::to_string(kMaxScreenSide);
    }
    return "";
}

void CmdToolData::SetScreen(int w, int h) {
    if (engine::Screen::width() == w && engine::Screen::height() == h) return;
    if (Platform2::isWin && w > 0 && h > 0) {
        // The smaller ratio makes the window fit 1920 x 1080 with its proportions kept. For 1080 x
        // 2160 the ratios are 1.78 and 0.5, so it becomes 540 x 1080; a smaller request such as
        // 960 x 540 is enlarged to 1920 x 1080.
        float scale = std::min(1920.f / w, 1080.f / h);
        w = int(std::trunc(w * scale));
        h = int(std::trunc(h * scale));
    }
    engine::Screen::SetSize(w, h);
}

bool CmdToolData::SaveScreen() {
    if (Common::BlankString(picOutPut)) {
        Finish(false, "blank output path, nothing written");
        return false;
    }
    // A missing capture and a failed write end the job with the same message.
    auto tex = TextureUtil::GetTextureOfScreen();
    if (!tex || !TextureUtil::SaveTextureToFile(*tex, picOutPut)) {
        Finish(false, "cannot write " + picOutPut);
        return false;
    }
    Finish(true, "wrote " + picOutPut);
    return true;
}

void CmdToolData::Finish(bool ok, const std::string& message) {
    // Later calls are ignored, so a time limit that runs out after a successful save cannot turn
    // exitCode 0 into 1.
    if (isFinished) return;
    isFinished = true;
    exitCode = ok ? 0 : 1;
    if (ok) Log::Debug("CmdTool job " + type + ": " + message);
    else Log::Error("CmdTool job " + (type.empty() ? std::string("(none)") : type) + " failed: " + message);
    engine::Application::Quit();
}

UIViewController* CmdToolData::controller() const {
    if (type == TypeAdHome) return &AdHomeViewControllerCmd::main();
    if (type == TypeIcon) return &IconViewControllerCmd::main();
    if (type == TypeHuaweiCopyRight) return &CopyRightViewControllerCmd::main();
    return nullptr;
}

UIViewController* CmdToolData::RootController() { return &CmdToolViewController::main(); }
