// Test support: a fresh temporary drive root with the drive directories A to L.
//
//   lb::TempDrives temp;                 // drives A to L; TempDrives temp("CK") leaves out C and K
//   lb::TempDrives faulty(fileCalls);    // HostDrives making its file calls through fileCalls
//   temp.writeFile('B', "house.lbd", bytes);   // raw bytes under that exact host name
//   lb::HostDrives& drives = temp.drives();    // the real drives over the root
//   std::string written = temp.readFile('B', "HOUSE.NBR");
//
// Host names are taken exactly as given (no case folding). Everything under the root
// is removed when the TempDrives goes. root() can be put into LBDRIVES for programs.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/drives.h"

namespace lb {

class TempDrives {
 public:
  // Makes the root and the drive directories A to L except those in `omit`.
  explicit TempDrives(std::string_view omit = {}) : TempDrives(systemFileCalls(), omit) {}
  // The same, with every call that changes a file made through `calls` (a double that
  // fails chosen ones, say), which must outlive the TempDrives.
  explicit TempDrives(FileCalls& calls, std::string_view omit = {}) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lbdrives-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    for (char d = 'A'; d <= 'L'; ++d) {
      if (omit.find(d) == std::string_view::npos) std::filesystem::create_directory(dir(d));
    }
    drives_ = std::make_unique<HostDrives>(root_, calls);
  }
  TempDrives(const TempDrives&) = delete;
  TempDrives& operator=(const TempDrives&) = delete;
  ~TempDrives() {
    std::error_code ec;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(root_, ec);
  }

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path dir(char drive) const { return root_ / std::string(1, drive); }
  std::filesystem::path path(char drive, std::string_view hostName) const { return dir(drive) / std::string(hostName); }
  HostDrives& drives() { return *drives_; }

  // Creates or replaces the file with exactly these bytes.
  void writeFile(char drive, std::string_view hostName, std::string_view bytes) const {
    std::ofstream out(path(drive, hostName), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path(drive, hostName).string());
  }
  // The file's bytes; a missing file throws std::runtime_error.
  std::string readFile(char drive, std::string_view hostName) const {
    std::ifstream in(path(drive, hostName), std::ios::binary);
    if (!in) throw std::runtime_error("no file " + path(drive, hostName).string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool hasFile(char drive, std::string_view hostName) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path(drive, hostName), ec);
  }
  // Every name in the drive directory as stored, sorted.
  std::vector<std::string> fileNames(char drive) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir(drive))) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Bytes as RandomFile takes them.
  static std::vector<std::uint8_t> bytes(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }

 private:
  std::filesystem::path root_;
  std::unique_ptr<HostDrives> drives_;
};

}  // namespace lb
