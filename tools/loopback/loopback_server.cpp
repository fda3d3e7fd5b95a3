/*
 * Runs an HTTPS server on a listener thread and turns each GET or POST into a ServerRequest for
 * the one handler. A request passes through read_request() and then State::answer(), which holds a
 * lock while the handler runs and copies its reply into the library's response. The constructor
 * returns only once the server is running, and the destructor stops it before joining the thread.
 */
#include "loopback/loopback_server.h"

#include <httplib.h>

#include <mutex>
#include <stdexcept>
#include <thread>

#include "loopback/certificate.h"

namespace {

const std::string kAddress = "127.0.0.1";

// The library's own choice would let two servers share one port.
void reuse_address_only(socket_t socket) {
  // This option lets a restarted server take its port again while old connections to it are still
  // winding down.
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The library refuses to decode a form of more than 8 KiB, and a save upload is longer, so we read bodies ourselves.
ServerRequest read_request(const httplib::Request& request, const httplib::ContentReader* read_body) {
  std::string body;
  if (read_body) {
    (*read_body)([&](const char* bytes, size_t count) {
      body.append(bytes, count);
      return true;
    });
  }
  httplib::Params fields = request.params;
  // Adds the form's fields to those of the query. The result is a map, so a name that was sent
  // twice keeps one value.
  httplib::detail::parse_query_text(body, fields);
  return {request.method, request.path, request.target, body, {fields.begin(), fields.end()}};
}

}  // namespace

struct LoopbackServer::State {
  State(Handler handler, const std::string& names) : handler(std::move(handler)), certificate(names) {}

  void answer(const ServerRequest& request, httplib::Response& response) {
    // The library answers on several threads; this lock lets a handler keep state without a lock
    // of its own.
    const std::lock_guard lock(one_at_a_time);
    const ServerReply reply = handler(request);
    response.status = reply.status;
    response.set_content(reply.body, "text/plain; charset=utf-8");
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }

  Handler handler;
  std::mutex one_at_a_time;
  Certificate certificate;
  // Must stay below the certificate: members are built in order, and this one takes its
  // certificate and key from there.
  httplib::SSLServer server{certificate.x509.get(), certificate.key.get()};
  int port = 0;
  std::thread listener;
};

LoopbackServer::LoopbackServer(Handler handler, const ServerOptions& options)
    : state_(std::make_unique<State>(std::move(handler), options.certified_names)) {
  httplib::Server& server = state_->server;
  server.set_socket_options(reuse_address_only);
  server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    state_->answer(read_request(request, nullptr), response);
  });
  server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& read_body) {
    state_->answer(read_request(request, &read_body), response);
  });

  // For port 0 the library picks the port and returns it, or a negative number on failure. Either
  // way it is stored before the check, because host() reads it, also for the error message.
  state_->port = options.port == 0 ? server.bind_to_any_port(kAddress) : options.port;
  const bool bound = options.port == 0 ? state_->port > 0 : server.bind_to_port(kAddress, options.port);
  if (!bound) throw std::runtime_error("cannot listen on " + host());
  state_->listener = std::thread([&server] { server.listen_after_bind(); });
  // A server that is not yet running would miss stop().
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes listen_after_bind() return; without it the join would wait for ever.
  state_->server.stop();
  state_->listener.join();
}

std::string LoopbackServer::host() const { return kAddress + ":" + std::to_string(state_->port); }

void LoopbackServer::write_certificate(const std::filesystem::path& path) const { state_->certificate.write_pem(path); }
