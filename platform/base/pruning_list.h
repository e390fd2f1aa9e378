#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace Base {

/// Appends to a list whose entries end by themselves, such as weak references, finished tasks or destroyed
/// objects, and drops the ended ones only when the list is full, making room for as many again as it then
/// holds. A pass over the list thus comes at most once every so many additions as it has entries, so that n
/// additions cost O(n) however many of them stay alive. Ended entries may linger until that pass, and the
/// list never holds more than twice the most that were alive at once at a pass, or 8.
template <class T, class Ended>
T& PushPruning(std::vector<T>& list, std::type_identity_t<T> value, Ended ended) {
    if (list.size() == list.capacity()) {
        std::erase_if(list, ended);
        list.reserve(std::max<std::size_t>(2 * list.size(), 8));
    }
    list.push_back(std::move(value));
    return list.back();
}

} // namespace Base
