#pragma once

namespace app {

// The services every program of the project starts with: the Qt driver, the HTTP client, the movie decoder
// and media factory, the content revision lookup and the keyring. Call once, after the event loop exists and
// before the settings are applied.
void installHostServices();

}  // namespace app
