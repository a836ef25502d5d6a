#pragma once
// Registry names of the layered-tile prototype's components carry the prefix
// "proto.", so its GameManager, Tile and the rest never meet the main game's
// classes of similar names in templates, dumps or the component registry.
#include "engine/core/Component.h"

#define PROTO_COMPONENT(Type)                                    \
public:                                                          \
    static constexpr const char* kTypeName = "proto." #Type;     \
    const char* TypeName() const override { return kTypeName; }  \
                                                                 \
private:
