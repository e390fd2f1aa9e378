/*
 * Lends lists from one shared pool and empties each on its return, after which the borrower must
 * no longer use it.
 */
#include "core/events/list_int_pool.h"

#include "base/immortal.h"
#include "core/helpers/object_pool.h"

namespace Quarlow::Common {
namespace {

struct KeyPool : ObjectPool<std::vector<int>> {};

} // namespace

std::vector<int>& List_int_Pool::GetKeyList() {
    return *Base::Immortal<KeyPool>().Get();
}

void List_int_Pool::GiveBackList(std::vector<int>& list) {
    list.clear();
    Base::Immortal<KeyPool>().Release(&list);
}

} // namespace Quarlow::Common
