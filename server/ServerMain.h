#pragma once

namespace taptail::server {

// taptail-server's command line; answers the exit code (2 for usage errors).
int ServerMain(int argc, char** argv);

}  // namespace taptail::server
