#pragma once
#include <string>
#include <string_view>

namespace headless {

// Puts `bytes` at `path` whole or not at all: they go to a new file of a
// unique name beside it (created exclusively, never through a link), which is
// then renamed over `path`. Only a missing path or a regular file is replaced;
// a link, directory, device, fifo or socket stays as it is. Empty on success,
// else why not; no new file remains either way.
std::string ReplaceRegularFile(const std::string& path, std::string_view bytes);

}  // namespace headless
