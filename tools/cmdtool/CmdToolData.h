#pragma once
// The command-line image job of the desktop tool build: a program started
// with a job file as its first argument runs that one job and ends.
//
// The job file is one UTF-8 JSON object. Every value is a JSON text except
// "isHd" (a truth value); numbers are decimal texts and a text that is not a
// number reads 0:
//   type      "adhome" | "icon" | "copyrighthuawei" | "iconround" | "mergeimage"
//   appid, apptitle           store app id and app name (promo, copyright)
//   picBg, picIcon            background and icon or front picture
//   output                    the file written (all but iconround)
//   width, height             window size of adhome and icon, 1..2732
//   x, y, widthText, heightText, fontSize ("64"), color ("r,g,b[,a]")
//                             the promo title's place, box, size and colour
//   isHd                      the icon page's HD badge
//   src, dst, radius          iconround: input, output, corner radius in pixels
//
// A job that cannot run (no job file, JSON that does not parse, an unknown
// type, a missing input, a blank output, a window size out of range) and a
// job that fails end the program with an error line and exitCode 1; a job
// that wrote its file ends it with exitCode 0.
#include <string>
#include <vector>

#include "engine/core/Math.h"

class UIViewController;

class CmdToolData {
public:
    static constexpr const char* TypeAdHome = "adhome";
    static constexpr const char* TypeIcon = "icon";
    static constexpr const char* TypeHuaweiCopyRight = "copyrighthuawei";
    static constexpr const char* TypeIconRound = "iconround";
    static constexpr const char* TypeMergeImage = "mergeimage";
    // The renderer's largest side.
    static constexpr int kMaxScreenSide = 2732;

    static CmdToolData& main();
    // Drops the singleton, so the next use reads the job file again (tests).
    static void ResetMain();

    // The program's arguments as job mode sees them, the program's own path
    // first; the tool build hands them over, without its own options, before
    // the first use of main().
    static inline std::vector<std::string> programArguments;
    // More than one program argument: the first after the path is the job file.
    static bool IsCmdMode();

    std::string type, appid, apptitle, picBg, picIcon, picOutPut, src, dst;
    int width = 0, height = 0, x = 0, y = 0, radius = 0, fontSize = 0, widthText = 0, heightText = 0;
    bool isHd = false;
    engine::Color color{0, 0, 0, 1};
    bool isCmdToolMode = false;

    // Whether a job file was found and parsed, and why not.
    bool isParsed = false;
    std::string parseError;
    // What the program ends with; set by Finish.
    int exitCode = 0;
    bool isFinished = false;

    void Init() { ParseData(); }
    void ParseData();

    // Empty when the job can run, else what is wrong with it.
    std::string Validate() const;
    // The page controller of a rendering job; null for the other types.
    UIViewController* controller() const;
    // The root controller of job mode (CmdToolViewController::main).
    UIViewController* RootController();

    // Sets the window size (not full screen); nothing when it already has it.
    void SetScreen(int w, int h);
    // Writes the whole window to the output file (".jpg" as JPEG, anything
    // else as PNG) and ends the job: failed when the output is blank or
    // cannot be written.
    bool SaveScreen();

    // Ends the job: logs the message (an error line when it failed), sets
    // exitCode and asks the application to quit. The first call counts.
    void Finish(bool ok, const std::string& message);

    static bool IsRenderType(const std::string& type);
};
