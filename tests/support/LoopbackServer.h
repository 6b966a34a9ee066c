#pragma once

#include <httplib.h>

#include <thread>

namespace pelmora {

/// A web server on a free loopback port. Give it its routes, then start it.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    /// Gives the server's address, without a closing slash.
    std::string start() {
        set_keep_alive_max_count(1);
        const int port = bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) {
            std::this_thread::yield();
        }
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread _thread;
};

} // namespace pelmora
