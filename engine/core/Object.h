#pragma once
// Base of scene objects and components: a name, a unique id and the shared
// liveness cell behind weak handles. A Ref<T> reads null from the moment its
// object is destroyed, even though the memory is only freed at the end of the
// frame.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

struct LiveCell {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    uint64_t id() const { return id_; }

    // False once destroyed (the object may still be in memory until the end of
    // the frame).
    bool alive() const { return cell_->object != nullptr; }

    const std::shared_ptr<LiveCell>& cell() const { return cell_; }

protected:
    friend class Engine;
    friend class GameObject;
    // Cuts every weak handle. Called exactly once by the destroy path.
    void MarkDead() { cell_->object = nullptr; }

private:
    std::string name_;
    uint64_t id_;
    std::shared_ptr<LiveCell> cell_;
};

// A weak handle. Cheap to copy; never dangles. Reading it (get, ->, bool)
// works where T is only declared, so headers may hold Ref<T> of a forward-
// declared class.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) cell_ = static_cast<const Object*>(p)->cell();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.get()), cell_(ptr_ ? o.raw_cell() : nullptr) {}

    T* get() const {
        if (!cell_ || !cell_->object) return nullptr;
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        cell_.reset();
        ptr_ = nullptr;
    }

    const std::shared_ptr<LiveCell>& raw_cell() const { return cell_; }

    // A handle to an Object known to be a T (checked by the caller).
    static Ref FromCell(std::shared_ptr<LiveCell> c) {
        Ref r;
        if (c && c->object) {
            r.ptr_ = static_cast<T*>(c->object);
            r.cell_ = std::move(c);
        }
        return r;
    }

private:
    T* ptr_ = nullptr;  // valid exactly while the cell says the object lives
    std::shared_ptr<LiveCell> cell_;
};

}  // namespace engine
