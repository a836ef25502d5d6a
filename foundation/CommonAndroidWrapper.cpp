/*
 * Turns each question or notice about the app into one static call on a Java class, named by the
 * constants in the header. No answer is kept here, so asking again goes to Java again. Only the
 * cache path gets further work on this side, through the base class's AppCacheUnder.
 * EnableAdSplash and isiPhoneX are not overridden and keep the base's behaviour.
 */
#include "foundation/CommonAndroidWrapper.h"

#include "engine/platform/JavaBridge.h"

using engine::JavaArg;
using engine::JavaClass;

std::string CommonAndroidWrapper::GetAppName() { return JavaClass::StaticString(kCommonUtils, "getAppName"); }

std::string CommonAndroidWrapper::GetCachePath() {
    return AppCacheUnder(JavaClass::StaticString(kCommonUtils, "getCachePath"));
}

void CommonAndroidWrapper::OnPrivacyFinish() { JavaClass::Static(kCommonUtils, "OnPrivacyFinish"); }

void CommonAndroidWrapper::OnAppExit(const std::string& channel) {
    JavaClass::Static(kCommonUtils, "OnAppExit", {JavaArg::Text(channel)});
}

std::string CommonAndroidWrapper::GetAppVersion() { return JavaClass::StaticString(kCommonUtils, "getAppVersion"); }

std::string CommonAndroidWrapper::GetAppPackage() { return JavaClass::StaticString(kCommonUtils, "getPackage"); }

std::string CommonAndroidWrapper::GetChannelName() { return JavaClass::StaticString(kCommonUtils, "getChannelName"); }

void CommonAndroidWrapper::SetIpInChina(bool isin) {
    // Passed as a boxed object, not a primitive, so the Java method's parameter has to accept that
    // form.
    JavaClass::Static(kCommonUtils, "SetIpInChina", {JavaArg::BoxedBool(isin)});
}

void CommonAndroidWrapper::HostStartUpFinish() { JavaClass::Static(kMainActivity, "hostStartUpFinish"); }

void CommonAndroidWrapper::SetOrientation(int orientation) {
    JavaClass::Static(kCommonUtils, "setOrientation", {JavaArg::BoxedInt(orientation)});
}

int CommonAndroidWrapper::getHeightSystemTopBar() { return JavaClass::StaticInt(kScreenUtil, "getTopBarHeight"); }

int CommonAndroidWrapper::getHeightSystemHomeBar() {
    return JavaClass::StaticInt(kScreenUtil, "getBottomNavigationBarHeight");
}
