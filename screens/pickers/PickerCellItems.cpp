/*
 * Registers the two picker cell classes, which otherwise exist only as headers, as engine
 * components.
 */
#include "engine/serial/ComponentRegistry.h"
#include "screens/pickers/UICommentCellItem.h"
#include "screens/pickers/UIShareCellItem.h"

ENGINE_REGISTER_COMPONENT(UIShareCellItem);
ENGINE_REGISTER_COMPONENT(UICommentCellItem);
