#pragma once
// The item list of a recycling grid: changes go through the wrapper, which
// tells the grid. A list changed directly through List() is announced with
// NotifyListChangedExternally.
//
//   Data = GridList<Model>(this);                 // in the adapter's first frame
//   Data.InsertItemsAtEnd(models);
//   Data.List().push_back(m); Data.NotifyListChangedExternally();
//   Data.RemoveItems(3, 2);
//   Data.ResetItems(fresh);
//
// Indexes out of range are refused with an error line and change nothing.
// A wrapper whose adapter is gone keeps working as a plain list.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/uilist/RecyclingGridAdapter.h"

namespace engine {

template <typename T>
class GridList {
public:
    GridList() = default;
    explicit GridList(RecyclingGridAdapter* adapter) : adapter_(adapter) {}

    std::vector<T>& List() { return list_; }
    const std::vector<T>& List() const { return list_; }
    int Count() const { return static_cast<int>(list_.size()); }
    T& operator[](int i) { return list_.at(static_cast<size_t>(i)); }
    const T& operator[](int i) const { return list_.at(static_cast<size_t>(i)); }

    void InsertItems(int index, std::vector<T> items) {
        if (index < 0 || index > Count()) return Refuse("InsertItems", index, 0);
        int n = static_cast<int>(items.size());
        list_.insert(list_.begin() + index, std::make_move_iterator(items.begin()),
                     std::make_move_iterator(items.end()));
        if (auto* a = adapter_.get(); a && n > 0) a->InsertItems(index, n);
    }
    void InsertItemsAtStart(std::vector<T> items) { InsertItems(0, std::move(items)); }
    void InsertItemsAtEnd(std::vector<T> items) { InsertItems(Count(), std::move(items)); }
    void InsertOne(int index, T item) {
        std::vector<T> one;
        one.push_back(std::move(item));
        InsertItems(index, std::move(one));
    }
    void InsertOneAtEnd(T item) { InsertOne(Count(), std::move(item)); }

    void RemoveItems(int index, int count) {
        if (index < 0 || count < 0 || index + count > Count()) return Refuse("RemoveItems", index, count);
        list_.erase(list_.begin() + index, list_.begin() + index + count);
        if (auto* a = adapter_.get(); a && count > 0) a->RemoveItems(index, count);
    }
    void RemoveOne(int index) { RemoveItems(index, 1); }
    void RemoveItemsFromEnd(int count) { RemoveItems(Count() - count, count); }

    // Every item replaced.
    void ResetItems(std::vector<T> items) {
        list_ = std::move(items);
        NotifyListChangedExternally();
    }
    void Clear() { ResetItems({}); }
    // The list was changed in place: the grid takes the new count and binds
    // what it shows again.
    void NotifyListChangedExternally() {
        if (auto* a = adapter_.get()) a->ResetItems(Count());
    }

private:
    void Refuse(const char* what, int index, int count) const {
        Log::Error(std::string("GridList::") + what + ": index " + std::to_string(index) + ", count " +
                   std::to_string(count) + " outside a list of " + std::to_string(Count()));
    }
    Ref<RecyclingGridAdapter> adapter_;
    std::vector<T> list_;
};

}  // namespace engine
