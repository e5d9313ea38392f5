#include "platform/render/gl/ProgramCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/OutsideFile.h"

namespace platform::gl {
namespace {

constexpr std::array<char, 8> kMagic = {'H', 'W', 'P', 'R', 'O', 'G', '0', '1'};
// Magic, key, format and length, then the driver's bytes.
constexpr std::size_t kHeaderSize = kMagic.size() + 8 + 4 + 4;
// Far beyond any program of ours: a length over it is damage, not a program.
constexpr std::uint32_t kLargestBinary = 64u << 20;

void Put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t Take(const std::string& in, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

}  // namespace

std::filesystem::path ProgramCache::File(std::string_view name) const {
  return folder_ / ("program-" + std::string(name) + ".bin");
}

std::uint64_t ProgramCache::Key(std::initializer_list<std::string_view> parts) {
  // FNV-1a over each part and its length, so that moving text from one part to the next changes the key too.
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211ull;
  };
  for (std::string_view part : parts) {
    for (const char c : part) mix(static_cast<unsigned char>(c));
    for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>((part.size() >> (8 * i)) & 0xFF));
  }
  return hash;
}

std::optional<ProgramBinary> ProgramCache::Load(std::string_view name, std::uint64_t key) const {
  if (folder_.empty()) return std::nullopt;
  // Bounded and only from a regular file: a folder, a FIFO, a device or a link under the name reads as no binary
  // (and is replaced by the next Store), never as an error, a wait or a read without end.
  std::string error;
  const std::optional<std::string> read =
      ReadOutsideFile(File(name), {.maxBytes = kHeaderSize + kLargestBinary, .refuseLinks = true}, error);
  if (!read) return std::nullopt;
  const std::string& content = *read;
  if (content.size() < kHeaderSize || std::memcmp(content.data(), kMagic.data(), kMagic.size()) != 0) {
    return std::nullopt;
  }
  const std::size_t at = kMagic.size();
  const auto length = static_cast<std::uint32_t>(Take(content, at + 12, 4));
  if (Take(content, at, 8) != key || length == 0 || length > kLargestBinary || content.size() != kHeaderSize + length) {
    return std::nullopt;
  }
  ProgramBinary binary{static_cast<std::uint32_t>(Take(content, at + 8, 4)),
                       std::vector<std::uint8_t>(content.begin() + kHeaderSize, content.end())};
  return binary;
}

bool ProgramCache::Store(std::string_view name, std::uint64_t key, const ProgramBinary& binary) const {
  if (folder_.empty() || binary.bytes.empty() || binary.bytes.size() > kLargestBinary) return false;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  std::string content(kMagic.begin(), kMagic.end());
  Put(content, key, 8);
  Put(content, binary.format, 4);
  Put(content, binary.bytes.size(), 4);
  content.append(binary.bytes.begin(), binary.bytes.end());
  // Written beside the file and renamed over it, so that a crash leaves the old file or the new one, never half.
  const std::filesystem::path file = File(name);
  std::filesystem::path partial = file;
  partial += ".partial";
  std::filesystem::remove(partial, error);  // whatever a crash or someone else left there, a FIFO even
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out.write(content.data(), static_cast<std::streamsize>(content.size())) || !out.flush()) {
      out.close();
      std::filesystem::remove(partial, error);
      return false;
    }
  }
  // A rename takes the place of a file, a link or a FIFO; an empty folder of the name must go first.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(file, error))) std::filesystem::remove(file, error);
  std::filesystem::rename(partial, file, error);
  if (!error) return true;
  std::filesystem::remove(partial, error);
  return false;
}

}  // namespace platform::gl
