// An HTTPS server that listens on 127.0.0.1 only, under a certificate of its own, and hands every request to one
// function. It serves from its creation to its destruction.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct ServerRequest {
  std::string method;
  std::string path;
  std::string target;                         // path and query, as sent
  std::string body;                           // as sent
  std::map<std::string, std::string> fields;  // of the query and the form, decoded
};

struct ServerReply {
  std::string body;
  int status = 200;
  std::string location;  // of a redirect
};

struct ServerOptions {
  int port = 0;  // 0 takes any free one
  std::string certified_names = "DNS:localhost,IP:127.0.0.1";
};

class LoopbackServer {
 public:
  // Runs on the server's threads, for one request at a time.
  using Handler = std::function<ServerReply(const ServerRequest&)>;

  // Throws std::runtime_error if the port is taken.
  explicit LoopbackServer(Handler handler, const ServerOptions& options = {});
  ~LoopbackServer();

  // "127.0.0.1:PORT", for --server.
  std::string host() const;
  // For --ca-file.
  void write_certificate(const std::filesystem::path& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
