#pragma once
// Sets the Text on its object to the language text of `key` when it starts,
// for fixed labels of the tile game's scenes ("Levels", tutorial lines...).
#include <string>

#include "engine/core/Component.h"

class LanguageLabel : public engine::Component {
    ENGINE_COMPONENT(LanguageLabel)
public:
    std::string key;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
