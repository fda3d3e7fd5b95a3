// The answers of the stand-in server: the version check and text, the ranking and the save transfer. It keeps its
// records as small files in one folder: saves by their transfer code, ranked players by their id and list.
#pragma once

#include <filesystem>

#include "loopback/loopback_server.h"

class StandIn {
 public:
  explicit StandIn(std::filesystem::path folder);

  ServerReply answer(const ServerRequest& request);

 private:
  std::filesystem::path folder_;
};
