/*
 * Registers the component; its one field is only passed to the visitor.
 */
#include "tilegame/meta/TextCoinEffect.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(TextCoinEffect);
