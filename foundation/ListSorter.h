#pragma once
#include <utility>
#include <vector>

class ListSorter {
public:
    // Ascending bubble sort in place; stops after a pass without a swap.
    static void EbullitionSort(std::vector<int>& a) {
        for (size_t n = a.size(); n > 1; --n) {
            bool swapped = false;
            for (size_t i = 0; i + 1 < n; ++i)
                if (a[i] > a[i + 1]) std::swap(a[i], a[i + 1]), swapped = true;
            if (!swapped) break;
        }
    }
};
