#include "headless/screen_pgm.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace headless {

std::string ScreenPgm(const rt::Screen& screen) {
  std::string out = "P5\n640 350\n15\n";
  out.reserve(out.size() + rt::kScreenWidth * rt::kScreenHeight);
  for (int y = 0; y < rt::kScreenHeight; ++y) {
    for (int x = 0; x < rt::kScreenWidth; ++x) out += static_cast<char>(screen.Pixel(x, y));
  }
  return out;
}

std::string WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string partial = path + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    if (!file) return "cannot write " + partial + ": " + std::strerror(errno);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      std::remove(partial.c_str());
      return "cannot write " + partial;
    }
  }
  if (std::rename(partial.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(partial.c_str());
    return "cannot write " + path + ": " + reason;
  }
  return {};
}

}  // namespace headless
