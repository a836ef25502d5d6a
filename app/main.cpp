// The game's entry point.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    engine::Log::Debug("tilematch starting");
    auto& eng = engine::Engine::Get();
    eng.Step(0);
    return 0;
}
