#pragma once

// A fresh directory under the system's temporary folder for the files, FIFOs
// and links a test makes, removed with everything in it when the test ends.

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

class TempDir {
 public:
  TempDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("tarvolo-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /// The path of `name` in this directory.
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

  /// Writes `bytes` as they are to `name`; returns its path.
  std::string Write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return Path(name);
  }

  /// Makes `name` a FIFO; returns its path.
  std::string Fifo(const std::string& name) const {
    if (mkfifo(Path(name).c_str(), 0600) != 0) {
      throw std::filesystem::filesystem_error("mkfifo", Path(name), std::error_code(errno, std::generic_category()));
    }
    return Path(name);
  }

  /// Makes `name` a symbolic link to `target`; returns its path.
  std::string Link(const std::string& name, const std::string& target) const {
    std::filesystem::create_symlink(target, Path(name));
    return Path(name);
  }

  /// Makes `name` a file of `size` zero bytes that takes no room on disk (a
  /// sparse file); returns its path.
  std::string Sparse(const std::string& name, std::uintmax_t size) const {
    Write(name, "");
    std::filesystem::resize_file(Path(name), size);
    return Path(name);
  }

 private:
  std::filesystem::path path_;
};
