#pragma once
// A multicast event of the tile game. Listeners are added with an optional
// owner object; a listener whose owner is destroyed is skipped and dropped,
// and a listener may remove itself (or others) while the event runs.
#include <functional>
#include <vector>

#include "engine/core/Object.h"

template <typename... Args>
class TileEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a token for Remove.
    int Add(Listener fn, engine::Object* owner = nullptr) {
        int id = nextId_++;
        entries_.push_back({id, std::move(fn), engine::Ref<engine::Object>(owner), owner != nullptr, false});
        return id;
    }
    void Remove(int token) {
        for (auto& e : entries_)
            if (e.id == token) e.removed = true;
        if (depth_ == 0) Compact();
    }
    void Invoke(Args... args) {
        ++depth_;
        size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].owned && !entries_[i].owner) {
                entries_[i].removed = true;
                continue;
            }
            Listener fn = entries_[i].fn;  // the listener may change the list
            fn(args...);
        }
        if (--depth_ == 0) Compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : entries_)
            if (!e.removed && (!e.owned || e.owner)) ++n;
        return n;
    }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        if (depth_ == 0) Compact();
    }

private:
    struct Entry {
        int id;
        Listener fn;
        engine::Ref<engine::Object> owner;
        bool owned;
        bool removed;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed || (e.owned && !e.owner); });
    }
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};
