/*
 * Hands the command line to ServerMain and exits with its result.
 */
#include "server/ServerMain.h"

int main(int argc, char** argv) {
    return taptail::server::ServerMain(argc, argv);
}
