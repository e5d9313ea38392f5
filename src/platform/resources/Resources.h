#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/AsyncOperation.h"
#include "platform/resources/LoadWorker.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"

namespace platform {

/// Everything the game loads by resource path: files under the data folder's "Resources", named without their
/// extension and matched without regard to case. Templates are parsed once and shared, so a change to a loaded
/// template shows in every later instance.
///
/// No path leaves the data folder: a resource path with a ".." step or an absolute one is refused, and so is a file
/// whose symbolic link leads out of "Resources"; folders reached through a link are not searched. Two files that one
/// resource path would name (names that differ only in case or in extension, "GAME.txt" beside "Game.json") are
/// reported when the index is built, naming both, and the path is refused rather than settled by directory order.
/// So is what stands where a file should and is none (a FIFO, a device, a link that leads nowhere, a folder named as
/// a file, "Game.json/"): its path names it and says what it is, rather than finding nothing.
///
/// Templates load synchronously on the calling thread, or asynchronously on one worker thread. Both ways share
/// the cache: one template is parsed at a time, by whichever thread asks first, and a path is never parsed twice.
/// Everything else here belongs to the main thread.
class Resources {
 public:
  /// `dataFolder` holds "Resources" (and the game's other data, such as "JSON").
  Resources(std::filesystem::path dataFolder, const ComponentRegistry& registry);

  const std::filesystem::path& DataFolder() const { return dataFolder_; }

  /// Whether a resource path would leave the data folder by its steps (a ".." step, or an absolute path).
  static bool LeavesDataFolder(std::string_view resourcePath);

  /// The file a resource path names, or nothing. Throws LoadError for a path that would leave the data folder and
  /// for one that names two files.
  std::optional<std::filesystem::path> Find(std::string_view resourcePath) const;
  /// Resolves a relative data file path, such as "Assets/JSON/blocks.json". Its first step "Assets", the data
  /// folder's name in the source tree, stands for the data folder whatever it is called (an installed game's is
  /// "share/hopway"); any other path resolves against the data folder's parent. Throws LoadError for a path that
  /// would leave the folder it resolves against, by its steps or through a symbolic link.
  std::filesystem::path DataFile(std::string_view relativePath) const;

  /// The template at a resource path; throws LoadError when it is missing or broken. Safe on any thread: a
  /// template that the worker is parsing at the time is waited for, not parsed again.
  std::shared_ptr<Template> LoadTemplate(std::string_view resourcePath);
  /// Every template directly in a folder, in natural name order ("Block_2" before "Block_10").
  std::vector<std::shared_ptr<Template>> LoadAll(std::string_view folder);

  /// Starts loading a template off the main thread. The request completes at the start of a later frame, on the
  /// main thread (DeliverLoads): a template already loaded at the next frame, another once the worker has parsed
  /// it. A load that fails completes too, without a template, and is logged there with the file and the error.
  std::shared_ptr<ResourceRequest> LoadTemplateAsync(std::string_view resourcePath);
  /// Completes every asynchronous load that is ready, on the calling thread, which is the main one: the engine
  /// calls it at the start of each frame. Waits for nothing.
  void DeliverLoads();
  /// Blocks until the worker has finished every load asked for so far, so that the next DeliverLoads completes
  /// them all (runs that must replay frame for frame, and tests).
  void WaitForLoads() { worker_.WaitUntilIdle(); }

 private:
  static std::string Key(std::string_view resourcePath);
  void Index();
  /// The cached template under `key`, or nullptr.
  std::shared_ptr<Template> Cached(const std::string& key) const;
  /// Parses the template and the templates it names, caching each; the caller holds `parsing_`.
  std::shared_ptr<Template> Parse(std::string_view resourcePath);
  /// The worker's side of an asynchronous load.
  void LoadOnWorker(ResourceRequest& request);

  /// What a resource path names: the file, or the files that clash over it, or one whose link leads out.
  struct IndexEntry {
    std::vector<std::filesystem::path> files;
    std::string refusal;  // why the path may not be loaded; empty when it may
  };

  std::filesystem::path dataFolder_;
  const ComponentRegistry& registry_;
  std::map<std::string, IndexEntry> files_;  // by lower-case path without extension; never changes once built
  mutable std::mutex cacheLock_;             // guards templates_
  std::map<std::string, std::shared_ptr<Template>> templates_;
  std::mutex parsing_;                // held through a whole parse, nested templates included; guards loading_
  std::vector<std::string> loading_;  // templates being parsed, to refuse a template that contains itself
  std::vector<std::shared_ptr<ResourceRequest>> readyRequests_;                     // answered without the worker
  LoadWorker worker_{[this](ResourceRequest& request) { LoadOnWorker(request); }};  // last: goes first
};

/// Compares names so that runs of digits count as numbers: "Block_2" < "Block_10".
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace platform
