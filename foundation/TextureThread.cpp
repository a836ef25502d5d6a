#include "foundation/TextureThread.h"

#include "engine/render/TextureRaw.h"

TextureThread& TextureThread::main() {
    static TextureThread instance;
    return instance;
}

TextureThread::~TextureThread() { Join(); }

void TextureThread::Join() {
    if (thread.joinable()) thread.join();
}

void TextureThread::LoadTexThread(Bytes data, Action action) {
    Join();
    dataIn = std::move(data);
    actionFinish = std::move(action);
    thread = std::thread([this] {
        // The bridge carries no byte arrays to the Java side, so the worker
        // decodes through the engine (the same raw RGB, bottom row first).
        if (auto tex = engine::Texture::Decode(dataIn, "TextureThread")) {
            dataOut = engine::GetRawTextureData(*tex, engine::TextureFormat::RGB24);
            width = tex->width();
            height = tex->height();
        } else {
            dataOut.clear();
            width = height = 0;
        }
        if (actionFinish) actionFinish(dataOut, width, height);
    });
}
