#pragma once

#include <vector>

namespace Quarlow::Common {

/// Lends empty lists of integers that keep their capacity between loans. Any thread.
class List_int_Pool {
public:
    static std::vector<int>& GetKeyList();
    static void GiveBackList(std::vector<int>& list);
};

} // namespace Quarlow::Common
