#pragma once
// Asks the scene root to refresh every text after a language change. Until the
// scene root exists there is nothing to refresh.
void UpdateSceneRootLanguage();
