/*
 * Builds game object trees from JSON nodes and writes live trees back to JSON. A build creates the
 * objects under an inactive outermost root, queues references as fixups while fields are read,
 * runs the fixups once the tree is complete, and activates the root last. Copying an object writes
 * it to JSON and sends that through the same build, with side tables for what JSON cannot hold.
 * Dumps use the same writer but name references by path. One Shared carries the queue and tables
 * through a build, nested templates included.
 */
#include "engine/serial/Template.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {
namespace {

// ------------------------------------------------------------------ reading

// Resolves references of one template tree once all of it exists.
class BuildContext : public SerialContext {
public:
    // Base for the references of this tree. BuildNode sets it to the first object it creates here,
    // before that object's fields are read.
    GameObject* root = nullptr;
    std::string source;
    std::vector<std::function<void()>>* fixups = nullptr;
    // Copies only: objects outside the copied tree, and run-time content.
    std::map<long long, Ref<Object>>* external = nullptr;
    std::vector<std::shared_ptr<void>>* handles = nullptr;

    // This context only reads; WriteContext is its counterpart.
    Json WriteRef(Object*) override { return nullptr; }

    // Accepts three forms: "ref" (a path from the root), "idx" (child positions, written by
    // copies) and "ext" (an object outside the copied tree). True means the form was usable and a
    // fixup was queued, not that the target exists; false makes the visitor report the field.
    bool ReadRef(const Json& j, std::function<void(Object*)> assign) override {
        if (!j.is_object()) return false;
        Ref<GameObject> rootRef(root);
        std::string src = source;
        if (auto it = j.find("ref"); it != j.end()) {
            if (!it->is_string()) return false;
            std::string path = it->get<std::string>();
            std::string comp = j.contains("component") && j["component"].is_string() ? j["component"].get<std::string>() : "";
            // Everything is captured by value because the JSON being read is a local copy in
            // BuildNode that is gone when the fixup runs. What `assign` writes to must stay at its
            // address until then.
            fixups->push_back([rootRef, path, comp, assign, src] {
                GameObject* r = rootRef.get();
                if (!r) return;
                // An empty path or "." means the root itself.
                GameObject* target = (path.empty() || path == ".") ? r : r->Find(path);
                if (!target) {
                    Log::Error("template " + src + ": reference to missing object \"" + path + "\"");
                    return;
                }
                if (!comp.empty()) {
                    if (Component* c = target->GetComponentByTypeName(comp)) assign(c);
                    else Log::Error("template " + src + ": no " + comp + " on \"" + path + "\"");
                    return;
                }
                assign(target);
            });
            return true;
        }
        // Positions lead from the root downwards: [1, 0] is the first child of the root's second
        // child, and an empty list is the root.
        if (auto it = j.find("idx"); it != j.end()) {
            if (!it->is_array()) return false;
            std::vector<int> idx;
            for (auto& e : *it) {
                if (!e.is_number_integer()) return false;
                idx.push_back(e.get<int>());
            }
            // "ci" is a position in the target's component list, so it relies on components being
            // recreated in the order they were written. Without it, -1 selects the object itself.
            int ci = j.contains("ci") && j["ci"].is_number_integer() ? j["ci"].get<int>() : -1;
            fixups->push_back([rootRef, idx, ci, assign] {
                GameObject* o = rootRef.get();
                for (int i : idx) {
                    if (!o) return;
                    o = o->child(i);
                }
                if (!o) return;
                if (ci < 0) {
                    assign(o);
                    return;
                }
                auto comps = o->components();
                if (ci < static_cast<int>(comps.size())) assign(comps[ci]);
            });
            return true;
        }
        // The id is looked up in the table that WriteRef filled during the copy. For a plain
        // template that table is empty, so an "ext" reference is refused.
        if (auto it = j.find("ext"); it != j.end()) {
            if (!external || !it->is_number_integer()) return false;
            auto found = external->find(it->get<long long>());
            if (found == external->end()) return false;
            Ref<Object> target = found->second;
            fixups->push_back([target, assign] {
                if (Object* o = target.get()) assign(o);
            });
            return true;
        }
        return false;
    }

    // The handle is an index into the table filled by WriteHandle. The text "runtime" that dumps
    // write is not an integer and gives null.
    std::shared_ptr<void> ReadHandle(const Json& j) override {
        if (!handles || !j.is_object() || !j.contains("handle") || !j["handle"].is_number_integer()) return nullptr;
        long long i = j["handle"].get<long long>();
        if (i < 0 || i >= static_cast<long long>(handles->size())) return nullptr;
        return (*handles)[static_cast<size_t>(i)];
    }
};

// Position, rotation and scale are independent: one that is absent or unreadable leaves the
// object's current value in place.
void ReadTransform(const Json& node, GameObject* obj, SerialContext& ctx) {
    Vec3 v;
    if (auto it = node.find("position"); it != node.end() && Serializer<Vec3>::Read(*it, v = obj->localPosition(), ctx))
        obj->set_localPosition(v);
    if (auto it = node.find("rotation"); it != node.end() &&
                                         Serializer<Vec3>::Read(*it, v = obj->localEulerAngles(), ctx))
        obj->set_localEulerAngles(v);
    if (auto it = node.find("scale"); it != node.end()) {
        // A single number scales all axes alike: 2 gives (2, 2, 2).
        if (it->is_number()) obj->set_localScale(Vec3::One() * it->get<float>());
        else if (Serializer<Vec3>::Read(*it, v = obj->localScale(), ctx)) obj->set_localScale(v);
    }
}

std::string StringOr(const Json& node, const char* key, const std::string& def) {
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : def;
}

// Nesting of arrays and objects in `j`, counted without recursion; stops
// counting past `limit`.
int JsonDepth(const Json& j, int limit) {
    // An explicit stack lets a very deep document be measured without exhausting the call stack.
    // The outermost value counts as 1 and plain values add nothing, so {"children": [{}]} has
    // depth 3: object, array, object. A generation of children therefore costs two levels.
    std::vector<std::pair<const Json*, int>> stack{{&j, 1}};
    int deepest = 0;
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        deepest = std::max(deepest, depth);
        if (deepest > limit) return deepest;
        for (const Json& child : *node) stack.push_back({&child, depth + 1});
    }
    return deepest;
}

// Templates and scenes are built by recursion over their nodes; a document
// nested deeper than this is refused before anything is built.
bool TooDeep(const Json& j, const std::string& what) {
    if (JsonDepth(j, Template::kMaxNesting) <= Template::kMaxNesting) return false;
    Log::Error(what + ": nested deeper than " + std::to_string(Template::kMaxNesting) + " levels; refused");
    return true;
}

// State of one build, handed down through nested templates so that their fixups wait in the same
// queue as those of the outer tree.
struct Shared {
    std::vector<std::function<void()>> fixups;
    std::map<long long, Ref<Object>> external;
    std::vector<std::shared_ptr<void>> handles;
    std::vector<std::unique_ptr<BuildContext>> contexts;
    // Nested templates open at the moment, not the total built: siblings do not add up, since it
    // is lowered again after each one.
    int depth = 0;
    GameObject* outerRoot = nullptr;
};

// Declared ahead because BuildNode and BuildTree call each other.
GameObject* BuildTree(const Json& node, GameObject* parent, Shared& shared, const std::string& source);

// Builds one node (and its children) under `parent`, resolving references
// against `ctx.root`. Returns the node's object.
GameObject* BuildNode(const Json& node, GameObject* parent, BuildContext& ctx, Shared& shared) {
    if (!node.is_object()) {
        Log::Error("template " + ctx.source + ": a node is not an object");
        return nullptr;
    }
    GameObject* obj = nullptr;
    // A node with "template" takes its object from another template. Its own "components" and
    // "children" are not read; name, tag, layer, transform and active are applied further down,
    // over what the nested template set.
    if (auto t = node.find("template"); t != node.end()) {
        if (!t->is_string()) {
            Log::Error("template " + ctx.source + ": \"template\" must be a path");
            return nullptr;
        }
        auto nested = Template::Load(t->get<std::string>());
        if (!nested) {
            Log::Error("template " + ctx.source + ": missing nested template " + t->get<std::string>());
            return nullptr;
        }
        // Stops a template that contains itself, directly or through others, from recursing
        // without end. The 32nd open level is still built, the 33rd is refused.
        if (++shared.depth > 32) {
            Log::Error("template " + ctx.source + ": templates nested too deep (a cycle?)");
            --shared.depth;
            return nullptr;
        }
        obj = BuildTree(nested->json(), parent, shared, nested->resourcePath);
        --shared.depth;
        if (!obj) return nullptr;
    } else {
        obj = GameObject::Create(StringOr(node, "name", "GameObject"), parent);
        // Must come before the components are read, because ReadRef takes the root at that moment.
        if (!ctx.root) ctx.root = obj;
        if (!shared.outerRoot) {
            // Nothing wakes until the whole tree and its references exist.
            shared.outerRoot = obj;
            obj->SetActive(false);
        }
        for (auto& c : node.value("components", Json::array())) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Log::Error("template " + ctx.source + ": component without a type in " + obj->name());
                // A component without a type, or of an unknown type, is skipped; the rest of the
                // node is still built.
                continue;
            }
            std::string type = c["type"].get<std::string>();
            Component* comp = ComponentRegistry::Create(type, obj);
            if (!comp) continue;
            if (auto f = c.find("fields"); f != c.end()) {
                // The visitor needs a node it may modify, and the source is const, so the fields
                // are copied.
                Json fields = *f;
                FieldVisitor fv(FieldVisitor::Mode::Read, fields, ctx, type);
                comp->VisitFields(fv);
            }
            if (auto e = c.find("enabled"); e != c.end() && e->is_boolean()) comp->set_enabled(e->get<bool>());
        }
        if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
            for (auto& child : *ch) BuildNode(child, obj, ctx, shared);
    }
    // For an object created above this repeats the name; for a nested template it replaces the
    // template's own.
    if (auto n = node.find("name"); n != node.end() && n->is_string()) obj->set_name(n->get<std::string>());
    if (auto t = node.find("tag"); t != node.end() && t->is_string()) obj->set_tag(t->get<std::string>());
    if (auto l = node.find("layer"); l != node.end() && l->is_number_integer()) obj->set_layer(l->get<int>());
    ReadTransform(node, obj, ctx);
    // The outermost root has to stay inactive here, or it would wake before the fixups run.
    // BuildAndWake applies its "active" value instead.
    if (obj != shared.outerRoot) {
        if (auto a = node.find("active"); a != node.end() && a->is_boolean()) obj->SetActive(a->get<bool>());
    }
    return obj;
}

// Gives the tree its own context, so a path inside a nested template is resolved from that
// template's root and not from the outer one. The fixup queue and side tables remain those of the
// whole build.
GameObject* BuildTree(const Json& node, GameObject* parent, Shared& shared, const std::string& source) {
    auto ctx = std::make_unique<BuildContext>();
    ctx->source = source;
    ctx->fixups = &shared.fixups;
    ctx->external = &shared.external;
    ctx->handles = &shared.handles;
    BuildContext& c = *ctx;
    // Moving the pointer leaves the context where it is, so `c` stays valid even when nested
    // builds make this vector grow.
    shared.contexts.push_back(std::move(ctx));
    GameObject* obj = BuildNode(node, parent, c, shared);
    return obj;
}

// Builds a whole tree, resolves its references, then wakes it.
GameObject* BuildAndWake(const Json& node, GameObject* parent, Shared& shared, const std::string& source) {
    GameObject* root = BuildTree(node, parent, shared, source);
    if (!root) return nullptr;
    // Runs after all objects exist, so references may point forward, and before activation, so
    // woken components find them set.
    for (auto& f : shared.fixups) f();
    shared.fixups.clear();
    bool active = true;
    if (auto a = node.find("active"); a != node.end() && a->is_boolean()) active = a->get<bool>();
    // Activation can run component code that destroys the root, so the result is read back through
    // a Ref and not from the raw pointer.
    Ref<GameObject> r(root);
    root->SetActive(active);
    return r.get();
}

// ------------------------------------------------------------------ writing

class WriteContext : public SerialContext {
public:
    GameObject* root = nullptr;
    // Chooses the reference format: positions and ids that BuildContext can resolve for a copy, or
    // readable paths for a dump.
    bool forCopy = false;
    std::map<long long, Ref<Object>>* external = nullptr;
    std::vector<std::shared_ptr<void>>* handles = nullptr;

    // A component is located through its game object, then marked by type name in a dump or by its
    // position in the component list in a copy.
    Json WriteRef(Object* obj) override {
        if (!obj) return nullptr;
        GameObject* go = dynamic_cast<GameObject*>(obj);
        Component* comp = nullptr;
        if (!go) {
            comp = dynamic_cast<Component*>(obj);
            if (comp) go = comp->gameObject();
        }
        if (!go) return nullptr;
        if (!forCopy) {
            Json j{{"path", go->Path()}};
            if (comp) j["component"] = comp->TypeName();
            return j;
        }
        if (go->IsChildOf(root)) {
            std::vector<int> idx;
            // Climbs from the object to the root and inserts at the front, so the list reads
            // downwards: sibling index 0 under a parent with index 1 gives [1, 0]. The IsChildOf
            // test above ensures that the climb meets the root.
            for (GameObject* o = go; o != root; o = o->parent()) idx.insert(idx.begin(), o->GetSiblingIndex());
            Json j{{"idx", idx}};
            if (comp) {
                auto comps = go->components();
                for (size_t i = 0; i < comps.size(); ++i)
                    if (comps[i] == comp) j["ci"] = static_cast<int>(i);
            }
            return j;
        }
        // A target outside the copied tree is not duplicated; the copy will refer to the same
        // object, found again by this id.
        long long id = static_cast<long long>(obj->id());
        (*external)[id] = Ref<Object>(obj);
        return Json{{"ext", id}};
    }

    // A copy stores the pointer and writes its index, 0 for the first, so original and copy share
    // the content. A dump has no table and writes just a marker.
    Json WriteHandle(std::shared_ptr<void> p) override {
        if (!handles) return Json{{"handle", "runtime"}};
        handles->push_back(std::move(p));
        return Json{{"handle", static_cast<long long>(handles->size() - 1)}};
    }

    bool ReadRef(const Json&, std::function<void(Object*)>) override { return false; }
};

// Keys written only for dumps, such as the world position, are ignored by BuildNode. Tag and layer
// are left out at "Untagged" and 0.
Json WriteNode(GameObject* o, WriteContext& ctx, bool recursive, bool dump) {
    Json node;
    node["name"] = o->name();
    if (o->tag() != "Untagged") node["tag"] = o->tag();
    if (o->layer() != 0) node["layer"] = o->layer();
    node["active"] = o->activeSelf();
    if (dump) node["activeInHierarchy"] = o->activeInHierarchy();
    // Local values are written, so a copy placed under another parent keeps its offset from the
    // parent, not its place in the world.
    auto p = o->localPosition(), r = o->localEulerAngles(), s = o->localScale();
    node["position"] = Json::array({p.x, p.y, p.z});
    node["rotation"] = Json::array({r.x, r.y, r.z});
    node["scale"] = Json::array({s.x, s.y, s.z});
    if (dump) {
        auto w = o->position();
        node["worldPosition"] = Json::array({w.x, w.y, w.z});
    }
    Json comps = Json::array();
    for (auto* c : o->components()) {
        Json cj;
        cj["type"] = c->TypeName();
        cj["enabled"] = c->enabled();
        Json fields = Json::object();
        FieldVisitor fv(FieldVisitor::Mode::Write, fields, ctx, c->TypeName());
        c->VisitFields(fv);
        cj["fields"] = std::move(fields);
        comps.push_back(std::move(cj));
    }
    node["components"] = std::move(comps);
    if (recursive) {
        Json kids = Json::array();
        for (auto* ch : o->children()) kids.push_back(WriteNode(ch, ctx, true, dump));
        node["children"] = std::move(kids);
    }
    return node;
}

}  // namespace

// ------------------------------------------------------------------ Template

std::shared_ptr<Template> Template::FromJson(Json j, const std::string& path) {
    if (!j.is_object()) {
        Log::Error("template " + path + ": not a JSON object");
        return nullptr;
    }
    // Checked before the template exists, which bounds the recursion of BuildNode within one
    // document; nesting across templates has its own limit there.
    if (TooDeep(j, "template " + path)) return nullptr;
    auto t = std::make_shared<Template>();
    t->json_ = std::move(j);
    t->resourcePath = path;
    return t;
}

std::shared_ptr<Template> Template::Parse(const std::string& text, const std::string& path) {
    // With exceptions turned off, malformed text comes back as a discarded value.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("template " + path + ": malformed JSON");
        return nullptr;
    }
    return FromJson(std::move(j), path);
}

std::shared_ptr<Template> Template::Load(const std::string& path) {
    // ".prefab" parts of the name are not part of the resource path.
    std::string p = path;
    // Removes each occurrence, 7 being the length of ".prefab": "a.prefab/b.prefab" becomes "a/b".
    for (size_t pos; (pos = p.find(".prefab")) != std::string::npos;) p.erase(pos, 7);
    return Resources::Load<Template>(p);
}

// `file` is what gets read; `path` names the template in messages and becomes its resourcePath.
std::shared_ptr<Template> ResourceLoader<Template>::Load(const std::string& file, const std::string& path) {
    bool ok;
    std::string text = Resources::ReadFile(file, &ok);
    if (!ok) {
        Log::Error("template " + path + ": cannot read " + file);
        return nullptr;
    }
    return Template::Parse(text, path);
}

// The stored JSON is only read and the build state is new for each call, so one template can be
// instantiated repeatedly.
GameObject* Template::Instantiate(GameObject* parent) const {
    Shared shared;
    return BuildAndWake(json_, parent, shared, resourcePath);
}

// The writer fills the tables of the same Shared that the build reads, which is what makes the ids
// and handle indices in the JSON resolvable.
GameObject* Instantiate(GameObject* original, GameObject* parent) {
    if (!original || !original->alive()) return nullptr;
    Shared shared;
    WriteContext wctx;
    wctx.root = original;
    wctx.forCopy = true;
    wctx.external = &shared.external;
    wctx.handles = &shared.handles;
    Json node = WriteNode(original, wctx, true, false);
    return BuildAndWake(node, parent, shared, original->name());
}

Json DumpObject(GameObject* obj, bool recursive) {
    if (!obj) return nullptr;
    // The side tables stay null: with forCopy false, WriteRef returns before it would use them.
    WriteContext ctx;
    ctx.root = obj;
    Json j = WriteNode(obj, ctx, recursive, true);
    j["path"] = obj->Path();
    return j;
}

void RegisterTemplateScene(const std::string& name, int buildIndex, const std::string& scenePath) {
    // The names are captured by value because the loader runs later; the scene file is requested
    // when it runs, not at registration.
    Engine::Get().RegisterScene(name, buildIndex, [scenePath, name] {
        auto text = Resources::LoadText(scenePath);
        if (!text) {
            Log::Error("scene " + name + ": missing scene file " + scenePath);
            return;
        }
        Json j = Json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("roots") || !j["roots"].is_array()) {
            Log::Error("scene " + name + ": malformed scene file " + scenePath);
            return;
        }
        if (TooDeep(j, "scene " + name)) return;
        for (auto& root : j["roots"]) {
            // A fresh Shared per root means references are resolved within that root, and that one
            // root is awake before the next is built.
            Shared shared;
            BuildAndWake(root, nullptr, shared, scenePath);
        }
    });
}

}  // namespace engine
