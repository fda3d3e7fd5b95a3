// A loopback HTTPS server that the game trusts and takes for both its server and the publisher's, while it lives.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/settings.h"
#include "loopback/loopback_server.h"
#include "support/temp_dir.h"

class TestServer {
 public:
  explicit TestServer(LoopbackServer::Handler handler, const ServerOptions& options = {});
  ~TestServer();

  std::string url(const std::string& path) const { return "https://" + server_.host() + path; }

  // What it has been asked so far, in order.
  std::vector<ServerRequest> requests() const;

 private:
  Settings earlier_settings_ = settings();
  TempDir folder_;
  mutable std::mutex mutex_;
  std::vector<ServerRequest> requests_;
  LoopbackServer server_;
};
