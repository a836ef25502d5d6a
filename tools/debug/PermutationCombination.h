#pragma once
// All orderings and all selections of an array's elements. Each result is a
// new array; "none" (an empty optional) answers a request outside the array.
#include <optional>
#include <utility>
#include <vector>

template <typename T>
class PermutationCombination {
public:
    using List = std::vector<std::vector<T>>;

    static void Swap(T& a, T& b) { std::swap(a, b); }

    // Every ordering of the elements startIndex..endIndex (the others stay in
    // place), each as a copy of the whole array; none when the range leaves
    // the array.
    static std::optional<List> GetPermutation(std::vector<T> t, int startIndex, int endIndex) {
        if (startIndex < 0 || endIndex >= static_cast<int>(t.size())) return std::nullopt;
        List out;
        Permute(out, t, startIndex, endIndex);
        return out;
    }
    static std::optional<List> GetPermutation(const std::vector<T>& t) {
        if (t.empty()) return List{};
        return GetPermutation(t, 0, static_cast<int>(t.size()) - 1);
    }

    // Every n-element selection, the elements of each in index order from the
    // highest free index downwards at each position from the last; none when
    // n is negative or beyond the length. Choosing 0 gives one empty selection.
    static std::optional<List> GetCombination(const std::vector<T>& t, int n) {
        if (n < 0 || n > static_cast<int>(t.size())) return std::nullopt;
        List out;
        if (n == 0) {
            out.emplace_back();
            return out;
        }
        std::vector<int> pick(static_cast<size_t>(n));
        Combine(out, t, static_cast<int>(t.size()), n, pick);
        return out;
    }

    // Every ordering of every n-element selection, selection by selection.
    static std::optional<List> GetPermutation(const std::vector<T>& t, int n) {
        auto selections = GetCombination(t, n);
        if (!selections) return std::nullopt;
        List out;
        for (auto& s : *selections) {
            auto orders = GetPermutation(s);
            out.insert(out.end(), orders->begin(), orders->end());
        }
        return out;
    }

private:
    static void Permute(List& out, std::vector<T>& t, int start, int end) {
        if (start == end) {
            out.push_back(t);
            return;
        }
        for (int i = start; i <= end; ++i) {
            Swap(t[start], t[i]);
            Permute(out, t, start + 1, end);
            Swap(t[start], t[i]);
        }
    }
    // Position m - 1 takes each free index from n - 1 down to m - 1.
    static void Combine(List& out, const std::vector<T>& t, int n, int m, std::vector<int>& pick) {
        for (int i = n; i >= m; --i) {
            pick[static_cast<size_t>(m - 1)] = i - 1;
            if (m > 1) {
                Combine(out, t, i - 1, m - 1, pick);
            } else {
                std::vector<T> one;
                for (int k : pick) one.push_back(t[static_cast<size_t>(k)]);
                out.push_back(std::move(one));
            }
        }
    }
};
