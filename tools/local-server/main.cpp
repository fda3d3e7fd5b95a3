// build/local-server: the game server's stand-in on 127.0.0.1. It makes a new certificate each time it starts,
// writes the part that the game must trust into its folder, and says how to start the game against it.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "local-server/stand_in.h"
#include "loopback/loopback_server.h"

int main(int argc, char** argv) {
  CLI::App app("A stand-in for the game server, for trying the ranking and the save transfer on this machine.");
  std::filesystem::path folder = "local-server";
  int port = 8443;
  app.add_option("--data-dir", folder, "where the uploaded saves and the ranking are kept")->capture_default_str();
  app.add_option("--port", port, "the port on 127.0.0.1; 0 takes any free one")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  // Before the server's threads start, so that they leave both signals to sigwait.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  try {
    std::filesystem::create_directories(folder);
    StandIn stand_in(folder);
    const LoopbackServer server([&](const ServerRequest& request) { return stand_in.answer(request); }, {.port = port});
    const std::filesystem::path certificate = std::filesystem::absolute(folder / "server.pem");
    server.write_certificate(certificate);
    std::cout << "Serving. Start the game with --server " << server.host() << " --ca-file " << certificate.string()
              << std::endl;
    int received = 0;
    sigwait(&stop, &received);
  } catch (const std::exception& error) {
    std::cerr << "local-server: " << error.what() << '\n';
    return 1;
  }
}
