/*
 * Writes the bytes to a randomly named file beside the target and renames that over it, so the
 * path shows either the old content or the complete new one. The target's kind is checked both
 * before the writing and just before the rename. Problems travel as text, with an empty string for
 * success.
 */
#include "headless/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace headless {

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a fifo";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

// Why `path` must not be replaced; "" when it may.
std::string RefusalFor(const std::string& path) {
  struct stat st {};
  // lstat looks at a link itself instead of what it points to, so a link to a regular file is
  // refused as well.
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT ? "" : std::strerror(errno);
  if (S_ISREG(st.st_mode)) return "";
  return std::string("it is ") + KindOf(st.st_mode) + ", not a regular file";
}

// A name nobody can have prepared: chosen at random, and created only if it does not exist yet.
int CreateBeside(const std::string& path, std::string& created) {
  static std::mt19937_64 names{std::random_device{}()};
  // Keeps the slash: "out/a.pgm" gives "out/". Staying in the same directory matters because
  // rename does not work across file systems.
  const std::string dir = path.substr(0, path.rfind('/') + 1);  // "" when there is no '/'
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, ".replay-%016llx", static_cast<unsigned long long>(names()));
    created = dir + name;
    const int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try. After 100 of those, errno is still EEXIST
    // for the caller's message.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes, so the rest goes round again.
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string ReplaceRegularFile(const std::string& path, std::string_view bytes) {
  if (std::string refusal = RefusalFor(path); !refusal.empty()) return refusal;
  std::string partial;
  const int fd = CreateBeside(path, partial);
  if (fd < 0) return std::string("cannot create a file beside it: ") + std::strerror(errno);
  std::string problem;
  if (!WriteAll(fd, bytes)) problem = std::strerror(errno);
  // close runs even after a failed write and may itself report a write error; the first problem is
  // the one kept.
  if (close(fd) != 0 && problem.empty()) problem = std::strerror(errno);
  // Looked at again: it may have changed while the picture was written.
  if (problem.empty()) problem = RefusalFor(path);
  if (problem.empty() && std::rename(partial.c_str(), path.c_str()) != 0) problem = std::strerror(errno);
  if (!problem.empty()) unlink(partial.c_str());
  return problem;
}

}  // namespace headless
