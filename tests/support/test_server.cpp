/*
 * Records each request before the handler answers it, and points the process's settings at this
 * server until the destructor puts the earlier ones back. Games launched in between take the
 * address and certificate from there.
 */
#include "support/test_server.h"

#include <cstdlib>

TestServer::TestServer(LoopbackServer::Handler handler, const ServerOptions& options)
    : server_(
          [this, handler = std::move(handler)](const ServerRequest& request) {
            {
              const std::lock_guard lock(mutex_);
              requests_.push_back(request);
            }
            // The lock is already released, so a handler may call requests() without a deadlock.
            return handler(request);
          },
          options) {
  setenv("no_proxy", "127.0.0.1", 1);
  settings().server_host = settings().publisher_host = server_.host();
  settings().ca_file = folder_.path() / "server.pem";
  server_.write_certificate(settings().ca_file);
}

TestServer::~TestServer() {
  settings().server_host = earlier_settings_.server_host;
  settings().publisher_host = earlier_settings_.publisher_host;
  settings().ca_file = earlier_settings_.ca_file;
}

std::vector<ServerRequest> TestServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}
