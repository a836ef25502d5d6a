#pragma once
// The base of a game of the framework game screen, placed in the 2D main
// world: its items, the level record it plays, the delegate told of a win or
// a loss, and the stored status of each item ("KEY_GAME_STATUS_ITEM_" + id:
// not started 0, playing 1, finished 2).
#include <memory>
#include <vector>

#include "foundation/ItemInfo.h"
#include "uikit/view/UIView.h"

class GameBase;

class IGameDelegate {
public:
    virtual ~IGameDelegate() = default;
    virtual void OnGameDidWin(GameBase* game) = 0;
    virtual void OnGameDidFail(GameBase* game) = 0;
};

class GameBase : public UIView {
    ENGINE_COMPONENT(GameBase)
public:
    static constexpr const char* KEY_GAME_STATUS_ITEM = "KEY_GAME_STATUS_ITEM_";
    static constexpr int GAME_STATUS_UN_START = 0;
    static constexpr int GAME_STATUS_PLAY = 1;
    static constexpr int GAME_STATUS_FINISH = 2;

    std::vector<std::shared_ptr<ItemInfo>> listItem;
    std::shared_ptr<ItemInfo> infoGuankaItem;
    IGameDelegate* iDelegate = nullptr;

    virtual void UpdateLevel(int level) {}

    void OnGameWin();
    void OnGameFail();
    // A stored status outside 0 to 2 (a damaged store) reads as not started.
    static int GetGameItemStatus(const ItemInfo& info);
    static void SetGameItemStatus(const ItemInfo& info, int status);
};
