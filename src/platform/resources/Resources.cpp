#include "platform/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/Log.h"
#include "platform/OutsideFile.h"
#include "platform/scene/LoadError.h"

namespace platform {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

/// Refuses absolute paths and any ".." step, so that no resource path can leave the data folder by its steps.
void CheckStaysInside(std::string_view path) {
  if (Resources::LeavesDataFolder(path)) {
    throw LoadError("resource path \"" + std::string(path) + "\" leaves the data folder");
  }
}

/// Why an entry of the folder cannot be a resource file, or nothing: what it is when not a regular file (a FIFO, a
/// device, a folder named as a file), its links followed.
std::string NotAFile(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  if (entry.is_regular_file(error)) return {};
  const std::filesystem::path& file = entry.path();
  if (entry.is_directory(error)) {
    // Folders of resources are searched; only one named as a file stands where a file was looked for.
    return file.has_extension() ? file.string() + " is a folder, not a file" : std::string();
  }
  const std::string kind = NotARegularFile(file);
  return file.string() + (kind.empty() ? " is a symbolic link that leads nowhere" : " is " + kind + ", not a file");
}

/// Whether `path`, its symbolic links followed as far as they exist, lies inside where `folder` really is.
bool LeadsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code pathError, folderError;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, pathError);
  std::filesystem::path realFolder = std::filesystem::weakly_canonical(folder, folderError);
  if (pathError || folderError) return false;
  if (realFolder.filename().empty()) realFolder = realFolder.parent_path();  // a trailing '/'
  const auto [end, unused] = std::mismatch(realFolder.begin(), realFolder.end(), real.begin(), real.end());
  return end == realFolder.end();
}

}  // namespace

bool Resources::LeavesDataFolder(std::string_view resourcePath) {
  const std::filesystem::path asPath(resourcePath);
  bool escapes = asPath.is_absolute() || asPath.has_root_name() || resourcePath.find('\\') != std::string_view::npos;
  for (const auto& part : asPath) escapes = escapes || part == "..";
  return escapes;
}

bool NaturalLess(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const bool digitA = std::isdigit(static_cast<unsigned char>(a[i]));
    const bool digitB = std::isdigit(static_cast<unsigned char>(b[j]));
    if (digitA && digitB) {
      std::size_t endA = i, endB = j;
      while (endA < a.size() && std::isdigit(static_cast<unsigned char>(a[endA]))) ++endA;
      while (endB < b.size() && std::isdigit(static_cast<unsigned char>(b[endB]))) ++endB;
      const std::string_view numberA = a.substr(i, endA - i), numberB = b.substr(j, endB - j);
      const auto trimmedA = numberA.substr(std::min(numberA.find_first_not_of('0'), numberA.size()));
      const auto trimmedB = numberB.substr(std::min(numberB.find_first_not_of('0'), numberB.size()));
      if (trimmedA.size() != trimmedB.size()) return trimmedA.size() < trimmedB.size();
      if (trimmedA != trimmedB) return trimmedA < trimmedB;
      i = endA;
      j = endB;
      continue;
    }
    const char lowerA = static_cast<char>(std::tolower(static_cast<unsigned char>(a[i])));
    const char lowerB = static_cast<char>(std::tolower(static_cast<unsigned char>(b[j])));
    if (lowerA != lowerB) return lowerA < lowerB;
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

Resources::Resources(std::filesystem::path dataFolder, const ComponentRegistry& registry)
    : dataFolder_(std::move(dataFolder)), registry_(registry) {
  Index();
}

void Resources::Index() {
  const std::filesystem::path root = dataFolder_ / "Resources";
  std::error_code error;
  if (!std::filesystem::is_directory(root, error)) return;
  // Links to folders are not followed: one may lead out of the data folder, or round in a loop. So only a link to a
  // file can lead out. "Resources" itself may be a link (a scratch data folder borrows the game's): the files are
  // held to where it leads.
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (error) break;
    const std::string notAFile = NotAFile(*it);
    if (!it->is_regular_file(error) && notAFile.empty()) continue;
    std::filesystem::path relative = it->path().lexically_relative(root);
    relative.replace_extension();
    IndexEntry& entry = files_[Lower(relative.generic_string())];
    entry.files.push_back(it->path());
    if (it->is_symlink() && !LeadsInside(it->path(), root)) {
      entry.refusal = it->path().string() + " leads out of " + root.string() + " through a symbolic link";
    } else if (!notAFile.empty()) {
      entry.refusal = notAFile;
    }
  }
  for (auto& [key, entry] : files_) {
    if (entry.files.size() < 2) continue;
    std::sort(entry.files.begin(), entry.files.end());
    std::string names;
    for (const auto& file : entry.files) names += (names.empty() ? "" : " and ") + file.string();
    entry.refusal = "resource path \"" + key + "\" names both " + names + ": rename one";
    Log::Error(entry.refusal);
  }
}

std::string Resources::Key(std::string_view resourcePath) {
  CheckStaysInside(resourcePath);
  std::string key = Lower(resourcePath);
  while (!key.empty() && key.back() == '/') key.pop_back();
  return key;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view resourcePath) const {
  const auto found = files_.find(Key(resourcePath));
  if (found == files_.end()) return std::nullopt;
  if (!found->second.refusal.empty()) throw LoadError(found->second.refusal);
  return found->second.files.front();
}

std::filesystem::path Resources::DataFile(std::string_view relativePath) const {
  CheckStaysInside(relativePath);
  const std::filesystem::path path(relativePath);
  const bool inData = path.begin() != path.end() && *path.begin() == "Assets";
  const std::filesystem::path base = inData ? dataFolder_ : dataFolder_.parent_path();
  std::filesystem::path file = inData ? dataFolder_ / path.lexically_relative("Assets") : base / path;
  if (!LeadsInside(file, base)) {
    throw LoadError(file.string() + " leads out of " + base.string() + " through a symbolic link");
  }
  return file;
}

std::shared_ptr<Template> Resources::Cached(const std::string& key) const {
  const std::lock_guard lock(cacheLock_);
  const auto cached = templates_.find(key);
  return cached != templates_.end() ? cached->second : nullptr;
}

std::shared_ptr<Template> Resources::LoadTemplate(std::string_view resourcePath) {
  if (auto cached = Cached(Key(resourcePath))) return cached;
  // One parse at a time, so that the nested loads of two parses never meet: when this thread gets the lock, a
  // template the other thread was parsing is in the cache.
  const std::lock_guard lock(parsing_);
  return Parse(resourcePath);
}

std::shared_ptr<Template> Resources::Parse(std::string_view resourcePath) {
  const std::string key = Key(resourcePath);
  if (auto cached = Cached(key)) return cached;
  const auto file = Find(resourcePath);
  if (!file)
    throw LoadError("no resource \"" + std::string(resourcePath) + "\" under " + (dataFolder_ / "Resources").string());
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
    throw LoadError(file->string() + ": the template contains itself");
  }
  // Each template inside another nests its nodes one level deeper; refused here, before the stack runs out.
  if (loading_.size() >= static_cast<std::size_t>(TemplateLimits::kDepth)) {
    throw LoadError(file->string() + ": templates inside templates nest more than " +
                    std::to_string(TemplateLimits::kDepth) + " levels deep");
  }
  loading_.push_back(key);
  std::shared_ptr<Template> loaded;
  try {
    loaded = ParseTemplate(std::string(resourcePath), *file, registry_,
                           [this](const std::string& child) { return Parse(child); });
  } catch (...) {
    loading_.pop_back();
    throw;
  }
  loading_.pop_back();
  const std::lock_guard lock(cacheLock_);
  templates_.emplace(key, loaded);
  return loaded;
}

std::vector<std::shared_ptr<Template>> Resources::LoadAll(std::string_view folder) {
  const std::string prefix = Key(folder) + "/";
  std::vector<std::string> names;
  for (const auto& [key, entry] : files_) {
    // A template that clashes with another file is asked for too, and refused, rather than left out unsaid.
    const bool json = std::any_of(entry.files.begin(), entry.files.end(),
                                  [](const std::filesystem::path& file) { return file.extension() == ".json"; });
    if (key.starts_with(prefix) && key.find('/', prefix.size()) == std::string::npos && json) names.push_back(key);
  }
  std::sort(names.begin(), names.end(), [this](const std::string& a, const std::string& b) {
    return NaturalLess(files_.at(a).files.front().stem().string(), files_.at(b).files.front().stem().string());
  });
  std::vector<std::shared_ptr<Template>> templates;
  templates.reserve(names.size());
  for (const std::string& name : names) templates.push_back(LoadTemplate(name));
  return templates;
}

std::shared_ptr<ResourceRequest> Resources::LoadTemplateAsync(std::string_view resourcePath) {
  auto request = std::make_shared<ResourceRequest>(std::string(resourcePath));
  try {
    request->asset_ = Cached(Key(resourcePath));
  } catch (const LoadError& error) {
    request->error_ = error.what();
  }
  // A template loaded already, and a path refused outright, need no worker; they complete at the next frame.
  if (request->asset_ || !request->error_.empty()) {
    readyRequests_.push_back(request);
    return request;
  }
  worker_.Push(request);
  return request;
}

void Resources::LoadOnWorker(ResourceRequest& request) {
  try {
    request.asset_ = LoadTemplate(request.ResourcePath());
  } catch (const std::exception& error) {
    request.error_ = error.what();
  } catch (...) {
    request.error_ = "unknown error";
  }
}

void Resources::DeliverLoads() {
  // Loads asked for by the handlers below complete in a later frame.
  std::vector<std::shared_ptr<ResourceRequest>> ready = std::exchange(readyRequests_, {});
  for (auto& finished : worker_.TakeFinished()) ready.push_back(std::move(finished));
  for (const auto& request : ready) {
    if (!request->Error().empty()) {
      Log::Error("loading \"" + request->ResourcePath() + "\" in the background failed: " + request->Error());
    }
    request->Complete();
  }
}

}  // namespace platform
