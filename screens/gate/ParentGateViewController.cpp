/*
 * Creates the parental gate's view on demand from a cached template and keeps it in ui for callers
 * to attach their callback.
 */
#include "screens/gate/ParentGateViewController.h"

#include "engine/core/Log.h"
#include "foundation/PrefabCache.h"
#include "screens/gate/UIParentGate.h"

ParentGateViewController& ParentGateViewController::main() {
    // Built on first use and never deleted, so references to it stay valid until the program ends.
    static ParentGateViewController* instance = [] {
        auto* c = new ParentGateViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

ParentGateViewController::ParentGateViewController() : PopViewController("ParentGateViewController") {}

void ParentGateViewController::Init() { uiPrefab = PrefabCache::main().Load(kPrefab); }

void ParentGateViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void ParentGateViewController::CreateUI() {
    // Tries the load again if the one in main() found no template.
    if (!uiPrefab) Init();
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UIParentGate*>(v);
    if (!ui) engine::Log::Error("ParentGateViewController no UIParentGate template at " + std::string(kPrefab));
}
