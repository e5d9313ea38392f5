/*
 * Carries record lists between memory and disk. Reading takes in the whole text under a size bound
 * and parses it, and a LoadError from either step leaves with the file's path in front. Writing
 * builds the complete text before it touches the disk, so a value that cannot be stored leaves the
 * old file alone; the text then goes through a temporary file, a sync and a rename.
 */
#include "world/LevelDataFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/FileDescriptor.h"
#include "platform/OutsideFile.h"
#include "platform/scene/LoadError.h"
#include "world/StoredForm.h"

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

/// The whole content of a file of at most kMaxRecordListBytes; throws LoadError naming the file.
std::string ReadText(const std::filesystem::path& file) {
  std::string error;
  std::optional<std::string> text =
      platform::ReadOutsideFile(file, {.maxBytes = kMaxRecordListBytes, .holder = "a record list"}, error);
  if (!text) throw platform::LoadError(file.string() + ": " + error);
  return std::move(*text);
}

bool WriteAll(int descriptor, const std::string& text) {
  // A write may take fewer bytes than offered: if 4 of 10 go out, the next call starts at byte 4
  // with 6 left. Empty text makes no call and succeeds.
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

/// Makes a rename inside `folder` survive a power cut. The new content is already in place, so a failure here
/// is not worth reporting as a failed write.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the working folder.
  platform::FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) ::fsync(directory.Get());
}

/// Replaces `file` with `text` through a synced temporary file beside it; throws filesystem_error naming `file`.
void ReplaceFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  // The error comes in as an argument, so errno is read before unlink can overwrite it.
  const auto fail = [&](std::error_code error) {
    ::unlink(temporary.c_str());
    throw std::filesystem::filesystem_error("cannot write the record list", file, error);
  };
  platform::FileDescriptor output(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!output.IsOpen()) throw std::filesystem::filesystem_error("cannot write the record list", file, LastError());
  // The bytes must be on disk before the rename; otherwise a power cut could leave the final name
  // on incomplete content.
  if (!WriteAll(output.Get(), text) || ::fsync(output.Get()) != 0) fail(LastError());
  // Some file systems report a failed write only at close, so this is checked before the old file
  // is replaced.
  if (!output.Close()) fail(LastError());
  if (::rename(temporary.c_str(), file.c_str()) != 0) fail(LastError());
  SyncFolder(file.parent_path());
}

template <class Record>
void WriteList(const std::vector<Record>& records, const std::filesystem::path& file) {
  std::string text;
  try {
    text = ToStoredForm(records);
  } catch (const std::invalid_argument& error) {
    // Turned into the type ReplaceFile throws, so callers catch one type for both failures.
    throw std::filesystem::filesystem_error(error.what(), file, std::make_error_code(std::errc::invalid_argument));
  }
  ReplaceFile(file, text);
}

}  // namespace

std::vector<BlockInfo> ReadBlockList(const std::filesystem::path& file) {
  const std::string text = ReadText(file);
  try {
    return BlockListFromStoredForm(text);
  } catch (const platform::LoadError& error) {
    throw platform::LoadError(file.string() + ": " + error.what());
  }
}

void WriteRecordList(const std::vector<BlockInfo>& blocks, const std::filesystem::path& file) {
  WriteList(blocks, file);
}
void WriteRecordList(const std::vector<LevelInfo>& levels, const std::filesystem::path& file) {
  WriteList(levels, file);
}
