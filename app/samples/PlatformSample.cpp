/*
 * Connects a panel's buttons to the purchase, share, recording, login and speech services and
 * keeps the latest outcome of each for the status line or the visited fields. The constructor
 * registers the click methods by name and Awake registers the messages for replies. Purchases and
 * shares answer by object name and message, so this object's name is handed over before each such
 * call; recording reports through a callback, and speech through its return value.
 */
#include "app/samples/PlatformSample.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "foundation/Config.h"
#include "foundation/Language.h"
#include "screens/pickers/ShareViewController.h"
#include "platform/gamecenter/GameCenterSDKCommon.h"
#include "platform/iap/IAP.h"
#include "platform/record/RecordVideo.h"
#include "platform/share/Share.h"
#include "platform/tts/TTS.h"

using Vantor::Game::IAP;

namespace {
std::string Text(const char* key) { return Language::main().GetString(key); }
}  // namespace

PlatformSample::PlatformSample() {
    RegisterMethod("OnClickBuy", [this] { OnClickBuy(); });
    RegisterMethod("OnClickRestore", [this] { OnClickRestore(); });
    RegisterMethod("OnClickShare", [this] { OnClickShare(); });
    RegisterMethod("OnClickRecord", [this] { OnClickRecord(); });
    RegisterMethod("OnClickLogin", [this] { OnClickLogin(); });
    RegisterMethod("OnClickSpeak", [this] { OnClickSpeak(); });
}

void PlatformSample::Awake() {
    RegisterMessage(IAP::kCallbackMethod, [this](const std::string& code) {
        engine::Log::Debug("IAPCallBack::" + code);
        lastIAP = code;
        Status("IAP: " + code);
        // The code is recorded and shown first, then passed on to the purchase service for its own
        // handling.
        IAP::main().IAPCallBackBase(code);
    });
    // Each handler captures its own `reply`, a pointer to a literal, so the two messages can share
    // one body and still store different names.
    for (const char* reply : {"ShareDidFinish", "ShareDidFail"})
        RegisterMessage(reply, [this, reply](const std::string&) {
            lastShare = reply;
            Status(std::string("Share: ") + reply);
        });
}

void PlatformSample::Status(const std::string& s) {
    if (auto* t = textStatus.get()) t->text = s;
}

void PlatformSample::OnClickBuy() {
    // Names this object as the receiver before the purchase starts, so that the answer arrives at
    // the message registered in Awake.
    IAP::main().SetObjectInfo(gameObject()->name(), IAP::kCallbackMethod);
    IAP::main().StartBuy(IAP::productIdNoAD(), false);
}

void PlatformSample::OnClickRestore() {
    IAP::main().SetObjectInfo(gameObject()->name(), IAP::kCallbackMethod);
    IAP::main().RestoreBuy(IAP::productIdNoAD());
}

void PlatformSample::OnClickShare() {
    auto& picker = ShareViewController::main();
    // The picker names itself as the receiver of share replies when it
    // opens; the sample takes them back for its own share.
    picker.callBackClick = [name = gameObject()->name()](ItemInfo* item) {
        if (!item) return;
        Vantor::Game::Share::main().SetObjectInfo(name);
        Vantor::Game::Share::main().ShareWeb(item->source, Text("STR_PLATFORM_SAMPLE_SHARE_TITLE"),
                                             Text("STR_PLATFORM_SAMPLE_SHARE_DETAIL"), Config::main().shareAppUrl());
    };
    picker.Show();
}

void PlatformSample::OnClickRecord() {
    auto& record = Vantor::RecordVideo::RecordVideo::main();
    // Ends a recording that may still be running before a new one starts. recordCount goes up at
    // each start, not when a recording is done.
    record.Stop();
    record.Start(Vantor::RecordVideo::RecordVideo::kRecordSeconds, [this](const std::string&) { Status("Record: done"); });
    ++recordCount;
}

void PlatformSample::OnClickLogin() {
    if (GameCenterSDKCommon* gc = GameCenterSDKCommon::main()) gc->OnLogin();
}

// Keeps only what Speak returns at once, not whether the speech was finished.
void PlatformSample::OnClickSpeak() { lastSpeak = TTS::main().Speak(Text("STR_PLATFORM_SAMPLE_SPEAK_TEXT")); }

void PlatformSample::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v("textStatus", textStatus);
    v("lastIAP", lastIAP);
    v("lastShare", lastShare);
    v("recordCount", recordCount);
    v("lastSpeak", lastSpeak);
}
