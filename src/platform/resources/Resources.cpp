#include "platform/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/Log.h"
#include "platform/scene/LoadError.h"

namespace platform {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

/// Refuses absolute paths and any ".." step, so that no resource path can leave the data folder.
void CheckStaysInside(std::string_view path) {
  const std::filesystem::path asPath(path);
  bool escapes = asPath.is_absolute() || asPath.has_root_name() || path.find('\\') != std::string_view::npos;
  for (const auto& part : asPath) escapes = escapes || part == "..";
  if (escapes) throw LoadError("resource path \"" + std::string(path) + "\" leaves the data folder");
}

}  // namespace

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
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (error) break;
    if (!it->is_regular_file()) continue;
    std::filesystem::path relative = std::filesystem::relative(it->path(), root);
    relative.replace_extension();
    files_.emplace(Lower(relative.generic_string()), it->path());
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
  return found->second;
}

std::filesystem::path Resources::DataFile(std::string_view relativePath) const {
  CheckStaysInside(relativePath);
  const std::filesystem::path path(relativePath);
  if (path.begin() != path.end() && *path.begin() == "Assets") return dataFolder_ / path.lexically_relative("Assets");
  return dataFolder_.parent_path() / path;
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
  if (!file) throw LoadError("no resource \"" + std::string(resourcePath) + "\" under " + (dataFolder_ / "Resources").string());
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
  for (const auto& [key, file] : files_) {
    if (key.starts_with(prefix) && key.find('/', prefix.size()) == std::string::npos &&
        file.extension() == ".json") {
      names.push_back(key);
    }
  }
  std::sort(names.begin(), names.end(), [this](const std::string& a, const std::string& b) {
    return NaturalLess(files_.at(a).stem().string(), files_.at(b).stem().string());
  });
  std::vector<std::shared_ptr<Template>> templates;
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
