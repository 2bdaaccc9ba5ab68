/*
 * Orders the proxy's rows by compareAsRead on each row's sortRole text, a negative result meaning
 * left first.
 */
#include "platform/ui/reading_order_proxy.h"

#include "platform/reading_order.h"

namespace platform {

bool ReadingOrderProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return compareAsRead(left.data(sortRole()).toString(), right.data(sortRole()).toString()) < 0;
}

}  // namespace platform
