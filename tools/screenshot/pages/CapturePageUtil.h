#pragma once
// What the capture pages share: their pictures, the background that covers
// the page, and the copyright page's two text places.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "tools/screenshot/ScreenShotInfo.h"

namespace engine {
class Texture;
class Text;
class GameObject;
}  // namespace engine

class UIImage;
class UIView;

namespace capture {

// The capture target handed to the page's controller, when it has one.
struct ShotTarget {
    virtual ~ShotTarget() = default;
    std::optional<ScreenShotInfo> infoScreenShot;
};
std::optional<ScreenShotInfo> TargetOf(const UIView& view);

// A picture of the game-data folder: STEM.png when it exists, else STEM.jpg
// (packaged asset, packaged resource or plain file); null when neither loads.
std::shared_ptr<engine::Texture> LoadGameDataPicture(const std::string& stem);
// A job's picture file; null (and a log line) when it does not load.
std::shared_ptr<engine::Texture> LoadJobPicture(const std::string& path);
// The store copyright page's background: the packaged picture of the store
// account that publishes on "huawei".
std::shared_ptr<engine::Texture> LoadCopyRightBackground();

void SetPicture(UIImage* image, const std::shared_ptr<engine::Texture>& tex);
// Sizes the image, anchored at its parent's centre, to cover the parent
// with the picture's own shape.
void CoverParent(UIImage* image);
// Places the name and the app id on the copyright background as the
// store's form wants them (fractions of the background's size).
void PlaceCopyRightTexts(UIImage* bg, engine::Text* name, engine::Text* appId);

// A job page's end: the window to the job's output file, then the program quits.
void SaveJobScreenAndQuit();

engine::GameObject* Child(engine::GameObject* root, const std::string& name);

}  // namespace capture
