#pragma once
// Sample: a recycling grid of `itemTotal` numbered items, fetched
// `fetchDelay` seconds after its first frame (as the level list does), each
// cell's "Label" text showing "Item N". It keeps counts of its binds and of
// the cells it made, for scenario checks; `cellBound` is the most cells the
// layout may need (rows in view, one partly in view, the margin rows at both
// ends, times the columns).
#include <vector>

#include "engine/core/Routine.h"
#include "engine/uilist/GridList.h"
#include "engine/uilist/RecyclingGridAdapter.h"

class SampleGridAdapter : public engine::RecyclingGridAdapter {
    ENGINE_COMPONENT(SampleGridAdapter)
public:
    engine::GridList<int> Data;
    int itemTotal = 1000;
    float fetchDelay = 0.5f;

    int bindCalls = 0, distinctBound = 0, maxCells = 0, cellBound = 0;
    bool cellsWithinBound = true;

    void Start() override;
    void LateUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    std::unique_ptr<engine::GridCellViewsHolder> CreateViewsHolder() override;
    void UpdateCellViewsHolder(engine::GridCellViewsHolder& holder) override;

private:
    engine::Routine Fetch();
    std::vector<int> bindsByItem_;
};
