#pragma once

#include <cstdlib>
#include <memory>

// The X server's replies are malloc'd by xcb and freed by their reader: a holder that frees.
template<typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template<typename T>
XcbReply<T> xcbReply(T *value)
{
    return XcbReply<T>(value, &std::free);
}
