#pragma once
// The sizes of a grid of square items that fills a width, and the making of
// one row of it: a row template instance holding `oneCellNum` item views side
// by side, 10 apart.
#include <functional>
#include <memory>

namespace engine {
class Template;
}  // namespace engine

class UICellBase;
class UICellItemBase;

struct CellGrid {
    static constexpr float kItemSpace = 10;

    int oneCellNum = 0, heightCell = 0, numRows = 0;

    // As many items a row as keep each at most `base` wide (the whole part of
    // width / base, plus 1 when the whole part of width leaves a remainder),
    // square items of the whole part of width / oneCellNum, and the rows that
    // `total` items take. A width or base of 0 or less gives an empty grid.
    static CellGrid Fit(float width, int base, int total);
    // Rows of `perRow` items that `total` items take; 0 when perRow is 0 or less.
    static int Rows(int total, int perRow);

    // A new row from the template, counted in `numInstancesCreated` and
    // named "UICellBase" + that count; null when the template gives no row.
    static UICellBase* MakeRow(const engine::Template& rowTemplate, int& numInstancesCreated);
    // Appends `oneCellNum` item views from the template to the row, each
    // (tableWidth - 10 x (oneCellNum - 1)) / oneCellNum wide and heightCell
    // high, indexed by their place in the grid, clicks going to `onClick`.
    static void AddItems(UICellBase* row, const engine::Template& itemTemplate, float tableWidth, int oneCellNum,
                         int heightCell, int rowIndex, int totalItem,
                         const std::function<void(UICellItemBase*)>& onClick);
};
