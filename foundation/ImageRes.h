#pragma once
// Image key -> resource path and nine-slice border. Layers in lookup order:
// the app's file, the app-common file, the framework's common and default
// files, and the cloud file (only when it exists, always last).
#include <memory>
#include <string>

#include "foundation/ConfigBase.h"
#include "foundation/ImageResInternal.h"

class ImageRes : public ConfigBase {
public:
    static ImageRes& main();
    // Drops the singleton; the next main() loads the files again (tests).
    static void ResetMain();

    // Adds the layers and loads them.
    ImageRes();

    // "" for a blank key; else the first non-blank path of the layers in
    // order. A cloud path is made to live under the cloud folder; a cloud
    // path that is absolute or climbs out of it is refused.
    std::string GetImage(const std::string& key) const;
    std::string GetImageBoardString(const std::string& key) const;
    bool IsHasBoard(const std::string& key) const;
    bool IsContainsKey(const std::string& key) const;
    // The app layer's border when it has the key, else the app-common
    // layer's; then, while the border is zero, the common, default and cloud
    // layers in turn, each only when it has the key.
    Vector4 GetImageBoard(const std::string& key) const;
    void SetImageBoard(const std::string& key, Vector4 board);

    std::shared_ptr<ImageResInternal> imageResApp;
    std::shared_ptr<ImageResInternal> imageResAppCommon;
    std::shared_ptr<ImageResInternal> imageResCommon;
    std::shared_ptr<ImageResInternal> imageResDefault;
    std::shared_ptr<ImageResInternal> imageResCloudRes;  // null when the cloud file is absent

private:
    std::vector<std::shared_ptr<ImageResInternal>> Layers() const;
};
