#include "FuzzTarget.h"
#include "game/online/OnlineSettings.h"

// The data directory's server settings file, as the game reads it on start.
TAPTAIL_FUZZ_TARGET(OnlineSettings) {
    taptail::OnlineSettings settings;
    settings.FillFrom(data, "online.json");
    (void)settings.BaseUrl();
    (void)settings.ServerIsLoopback();
    (void)settings.MissingReason();
}
