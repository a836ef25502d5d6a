#pragma once
// Requests to the scene root, served on its next frame and then cleared: a
// full layout pass, a refresh of every text.
class AppSceneUtil {
public:
    static inline bool isNeedLayout = false;
    static inline bool isNeedUpdateLanguage = false;
};
