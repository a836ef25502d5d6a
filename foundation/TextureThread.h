#pragma once
// Decodes picture bytes to raw RGB (3 bytes a pixel, bottom row first) on a
// worker thread, then calls the action on that worker thread with the bytes,
// width and height (empty and 0 x 0 when they are not a picture). Nothing in
// the app starts it.
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class TextureThread {
public:
    using Bytes = std::vector<unsigned char>;
    using Action = std::function<void(const Bytes& data, int width, int height)>;

    static TextureThread& main();
    ~TextureThread();

    void LoadTexThread(Bytes data, Action action);
    // Waits for the worker (tests, shutdown).
    void Join();

    Bytes dataIn, dataOut;
    int width = 0, height = 0;
    Action actionFinish;

private:
    std::thread thread;
};
