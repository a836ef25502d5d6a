#pragma once
// The speech receiver on the scene root's object; the first that wakes is
// `main`. "TTSSpeechDidStart" does nothing; "TTSSpeechDidFinish" resumes the
// background music (which speaking stopped) when the stored music switch is
// on.
#include "engine/core/Component.h"

class TTSCommon : public engine::Component {
    ENGINE_COMPONENT(TTSCommon)
public:
    static TTSCommon* main();
    void TTSSpeechDidStart() {}
    void TTSSpeechDidFinish();
    void Awake() override;
    void OnDestroy() override;
};
