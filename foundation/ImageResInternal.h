#pragma once
// One layer of the image table: key -> {"path": resource path, "board": "l,b,r,t"}.
#include <string>

#include "foundation/ConfigInternalBase.h"
#include "foundation/Vector4.h"

class ImageResInternal : public ConfigInternalBase {
public:
    static constexpr const char* KEY_PATH = "path";
    static constexpr const char* KEY_BOARD = "board";

    // The entry's path; "" (and a log line) when the layer lacks the key.
    std::string GetImage(const std::string& key) const;
    // The entry's border text; "" when it has none.
    std::string GetImageBoardString(const std::string& key) const;
    bool IsHasBoard(const std::string& key) const;
    // The entry's border parsed; zero when it has none.
    Vector4 GetImageBoard(const std::string& key) const;
    // The first key, in file order, whose path equals `path`; "" when none.
    std::string FindKeyByPath(const std::string& path) const;
    // Adds a border to the entry when it has none (in memory only).
    void SetImageBoard(const std::string& key, Vector4 board);

    // "x,y,z,w" of decimal integers; an unparsable or missing number is 0.
    static Vector4 ParseBoard(const std::string& text);
};
