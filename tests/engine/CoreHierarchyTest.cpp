// Scene object hierarchy: re-parenting, sibling order, finding objects and
// components.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

// Builds small object trees with GameObject::Create and checks how the engine re-parents, orders,
// activates and searches them. The trees live in engine state reached through the base fixture, so
// a test that needs several fresh trees calls Reset between them. Named carries a text label that
// shows the order in which components are returned, and the helpers turn lists of pointers into
// names or labels so that a failure prints readable text. Refused operations are seen through the
// fixture's list of errors.
class Named : public Component {
    ENGINE_COMPONENT(Named)
public:
    std::string label;
};

class HierarchyTest : public coretest::CoreTest {
protected:
    static std::vector<std::string> Names(const std::vector<GameObject*>& v) {
        std::vector<std::string> out;
        for (auto* o : v) out.push_back(o->name());
        return out;
    }
    static std::vector<std::string> Labels(const std::vector<Named*>& v) {
        std::vector<std::string> out;
        for (auto* n : v) out.push_back(n->label);
        return out;
    }
    // Adds a new component on each call instead of reusing one, so labelling the same object twice
    // gives it two.
    static Named* Label(GameObject* go, const std::string& l) {
        auto* n = go->AddComponent<Named>();
        n->label = l;
        return n;
    }
};

// Compares each axis within 1e-4, because values that pass through a rotation pick up float
// rounding; the text tells the calls apart in a failure.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

TEST_F(HierarchyTest, IdentityFields) {
    auto* go = GameObject::Create("a");
    EXPECT_EQ(go->tag(), "Untagged");
    go->set_tag("Player");
    go->set_layer(5);
    EXPECT_TRUE(go->CompareTag("Player"));
    EXPECT_FALSE(go->CompareTag("player"));
    EXPECT_EQ(go->layer(), 5);
    EXPECT_NE(go->id(), GameObject::Create("b")->id());
}

TEST_F(HierarchyTest, ReparentKeepsWorldTransformUnderScaledRotatedParent) {
    auto* parent = GameObject::Create("parent");
    parent->set_localPosition({10, 0, 0});
    parent->set_localEulerAngles({0, 0, 90});
    parent->set_localScale({2, 2, 1});
    auto* obj = GameObject::Create("obj");
    obj->set_localPosition({4, 6, 0});
    obj->set_localEulerAngles({0, 0, 30});

    // The offset from the parent is (-6, 6); turned back by 90 degrees it is (6, 6), and divided
    // by the scale of 2 it is (3, 3). The angle becomes 30 - 90 = -60 and the scale 1 / 2 = 0.5.
    obj->SetParent(parent);
    EXPECT_EQ(obj->parent(), parent);
    ExpectNear(obj->position(), {4, 6, 0}, "world position kept");
    ExpectNear(obj->localPosition(), {3, 3, 0}, "local position");
    EXPECT_NEAR(obj->eulerAngles().z, 30, 1e-4f);
    EXPECT_NEAR(obj->localEulerAngles().z, -60, 1e-4f);
    ExpectNear(obj->lossyScale(), {1, 1, 1}, "world scale kept");
    ExpectNear(obj->localScale(), {0.5f, 0.5f, 1}, "local scale");

    obj->SetParent(nullptr);
    EXPECT_EQ(obj->parent(), nullptr);
    ExpectNear(obj->position(), {4, 6, 0}, "back at the root");
    EXPECT_NEAR(obj->eulerAngles().z, 30, 1e-4f);
    ExpectNear(obj->localScale(), {1, 1, 1}, "root scale");

    // Without keeping the world position, the local values stay.
    obj->SetParent(parent, false);
    ExpectNear(obj->localPosition(), {4, 6, 0}, "local kept");
    // (4, 6) scaled by 2 is (8, 12), turned by 90 degrees it is (-12, 8), and adding the parent's
    // x of 10 gives (-2, 8).
    ExpectNear(obj->position(), {-2, 8, 0}, "moved with the parent");
}

TEST_F(HierarchyTest, ReparentMakesLastChildAndRefusesCycles) {
    auto* p = GameObject::Create("p");
    GameObject::Create("x", p);
    GameObject::Create("y", p);
    auto* z = GameObject::Create("z");
    z->SetParent(p);
    EXPECT_EQ(Names(p->children()), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(z->GetSiblingIndex(), 2);
    p->child(0)->SetParent(p);  // same parent: unchanged
    // Handling that call as a real move would have put x last, giving y, z, x.
    EXPECT_EQ(Names(p->children()), (std::vector<std::string>{"x", "y", "z"}));

    auto* deep = GameObject::Create("deep", z);
    // deep lies below z and so below p, which means accepting this would close a loop with no
    // root. The call is refused, p stays a root and an error is logged; the same holds for p under
    // itself.
    p->SetParent(deep);
    EXPECT_EQ(p->parent(), nullptr);
    p->SetParent(p);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(deep->IsChildOf(p));
    EXPECT_EQ(deep->root(), p);
    EXPECT_EQ(deep->Path(), "/p/z/deep");
}

TEST_F(HierarchyTest, ReparentUnderInactiveParentDeactivates) {
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* obj = GameObject::Create("obj");
    obj->SetParent(off);
    // The parent's state does not touch the object's own flag, so leaving the inactive parent is
    // enough to make it active again.
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_FALSE(obj->activeInHierarchy());
    obj->SetParent(nullptr);
    EXPECT_TRUE(obj->activeInHierarchy());
}

TEST_F(HierarchyTest, SiblingIndex) {
    // The index is the final place, counted after the moved child is taken out: moving a to 2
    // leaves b, c, d and puts it before d. Values out of range are clamped, so 99 means last and
    // -5 first.
    struct Case {
        const char* move;
        int index;  // -100: first, 100: last via the helpers
        std::vector<std::string> expected;
    } cases[] = {
        {"d", 0, {"d", "a", "b", "c"}},   {"a", 2, {"b", "c", "a", "d"}},  {"a", 99, {"b", "c", "d", "a"}},
        {"c", -5, {"c", "a", "b", "d"}},  {"b", 1, {"a", "b", "c", "d"}},  {"c", -100, {"c", "a", "b", "d"}},
        {"a", 100, {"b", "c", "d", "a"}},
    };
    for (auto& c : cases) {
        eng().Reset();
        auto* p = GameObject::Create("p");
        for (auto* n : {"a", "b", "c", "d"}) GameObject::Create(n, p);
        auto* m = p->Find(c.move);
        if (c.index == -100) m->SetAsFirstSibling();
        else if (c.index == 100) m->SetAsLastSibling();
        else m->SetSiblingIndex(c.index);
        EXPECT_EQ(Names(p->children()), c.expected) << c.move << " to " << c.index;
        // The index each child reports must agree with its place in the list, also for the
        // siblings that were only shifted.
        for (int i = 0; i < p->childCount(); ++i) EXPECT_EQ(p->child(i)->GetSiblingIndex(), i);
    }
    // Roots have sibling indices in their scene too.
    eng().Reset();
    auto* r1 = GameObject::Create("r1");
    auto* r2 = GameObject::Create("r2");
    r2->SetAsFirstSibling();
    EXPECT_EQ(r2->GetSiblingIndex(), 0);
    EXPECT_EQ(r1->GetSiblingIndex(), 1);
}

TEST_F(HierarchyTest, FindObjectSeesActiveOnlyWhileFindSeesInactiveToo) {
    auto* ui = GameObject::Create("ui");
    auto* hidden = GameObject::Create("btn", ui);
    hidden->SetActive(false);
    auto* shown = GameObject::Create("btn", ui);
    auto* panel = GameObject::Create("panel", ui);
    auto* deepOff = GameObject::Create("deep", panel);
    panel->SetActive(false);

    // The first btn is inactive and is passed over for the second. deep has its own flag on but
    // sits in an inactive panel, so neither its name nor its path finds it.
    struct Case {
        const char* query;
        GameObject* expected;
    } cases[] = {
        {"btn", shown},     {"ui/btn", shown}, {"/ui/btn", shown}, {"ui", ui},     {"/ui", ui},
        {"deep", nullptr},  {"ui/panel/deep", nullptr},           {"panel", nullptr},
        {"missing", nullptr}, {"", nullptr},   {"ui/missing", nullptr},
    };
    for (auto& c : cases) EXPECT_EQ(eng().FindObject(c.query), c.expected) << "'" << c.query << "'";

    // The hierarchy's own Find sees inactive objects and takes the first match.
    EXPECT_EQ(ui->Find("btn"), hidden);
    EXPECT_EQ(ui->Find("panel/deep"), deepOff);
    EXPECT_EQ(ui->Find("nope/deep"), nullptr);
    EXPECT_EQ(ui->Find(""), nullptr);
    EXPECT_EQ(shown->Path(), "/ui/btn");
}

TEST_F(HierarchyTest, ComponentsByTypeDepthFirst) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    auto* c = GameObject::Create("c", b);
    auto* d = GameObject::Create("d", a);
    Label(a, "a");
    Label(b, "b1");
    Label(b, "b2");
    Label(c, "c");
    Label(d, "d");
    b->SetActive(false);

    // Depth first means c, below b, comes before a's second child d; components on one object come
    // in the order they were added.
    EXPECT_EQ(Labels(a->GetComponentsInChildren<Named>(true)), (std::vector<std::string>{"a", "b1", "b2", "c", "d"}));
    // Without the flag, inactive b is skipped and c goes with it, although c itself was never
    // switched off.
    EXPECT_EQ(Labels(a->GetComponentsInChildren<Named>()), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(Labels(b->GetComponents<Named>()), (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(b->GetComponent<Named>()->label, "b1");
    // The search begins at the object itself, which is inactive here, while GetComponents above
    // looks at b regardless of its state.
    EXPECT_EQ(b->GetComponentInChildren<Named>(), nullptr);
    EXPECT_EQ(c->GetComponentInChildren<Named>(true)->label, "c");
    EXPECT_EQ(c->GetComponentInParent<Named>()->label, "c");
    // The upward search also begins at the object itself; e has no Named, so its parent d answers.
    EXPECT_EQ(GameObject::Create("e", d)->GetComponentInParent<Named>()->label, "d");
    EXPECT_EQ(eng().FindObjectsOfType<Named>(true).size(), 5u);
    EXPECT_EQ(eng().FindObjectOfType<Named>()->label, "a");
    EXPECT_EQ(b->GetComponentByTypeName("Named")->TypeName(), std::string("Named"));
    EXPECT_EQ(b->GetComponentByTypeName("Other"), nullptr);
}
