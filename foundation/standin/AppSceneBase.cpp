/*
 * Answers null as the root and counts consents from 0.
 */
#include "foundation/standin/AppSceneBase.h"

int AppSceneBase::privacyFinishCount = 0;

AppSceneBase* AppSceneBase::main() { return nullptr; }

void AppSceneBase::OnPrivacyFinish() { ++privacyFinishCount; }
