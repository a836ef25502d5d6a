#pragma once
// A singleton of any default-constructible type, made at first use.
template <class T>
class SingleBase {
public:
    static T& main() {
        static T instance;
        return instance;
    }
};
