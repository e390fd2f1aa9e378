#pragma once

namespace asio {
class io_context;
}

namespace Quarlow::Net::TCP {

/// The context of all sockets. One pool thread, the socket thread, runs it from the first call until shutdown
/// begins; whatever is still waiting then is never completed. Any thread.
asio::io_context& SocketContext();

} // namespace Quarlow::Net::TCP
