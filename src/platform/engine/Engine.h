#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PixelSize.h"
#include "platform/Random.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/EngineService.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneHost.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UiSystem.h"

namespace platform {

/// The parts of a frame that a run may leave out; the game runs them all. A test, a benchmark or a tool that drives
/// a scene of its own turns off what it does without. No switch changes the order of the rest.
struct FrameParts {
  /// Applies the input queued since the last frame.
  bool input = true;
  /// Advances the sounds.
  bool sound = true;
  /// The services the application added, with their hold of the game.
  bool services = true;
  /// Lays out the interface and delivers its clicks.
  bool interface = true;
  /// Tells renderers that came into some camera's view or left every one.
  bool visibility = true;
};

/// The application: the loaded scene and the services every scene shares (resources, settings, randomness, time
/// scale, frame rate), and the one frame driver that runs a scene's moments in their fixed order.
class Engine final : public SceneHost {
 public:
  /// Longest real frame time that counts; a longer stall is taken as this much, before the time scale.
  static constexpr float kMaxFrameTime = 0.1f;

  Engine(const ComponentRegistry& registry, std::filesystem::path dataFolder, SettingsStore& settings,
         std::uint32_t seed);
  ~Engine();

  const ComponentRegistry& Registry() const { return registry_; }
  Engine& GetEngine() override { return *this; }
  Resources& GetResources() override { return resources_; }
  SettingsStore& Settings() { return settings_; }
  Random& GetRandom() { return random_; }
  Input& GetInput() override { return input_; }
  /// The interface: canvases, their layout and the clicks of touches.
  UiSystem& GetUi() override { return ui_; }
  /// Sounds: silent until the application opens the sound device.
  Audio& GetAudio() override { return audio_; }
  /// Materials loaded by resource path, each load a fresh copy.
  MaterialLibrary& GetMaterials() override { return materials_; }

  /// Adds a service of the application's (advertising, say) for as long as the engine lives; from the next frame on
  /// its hooks run in every frame, in the order the services were added. Returns the service.
  template <class T>
  T& AddService(std::unique_ptr<T> service) {
    T& added = *service;
    services_.push_back(std::move(service));
    return added;
  }
  /// The first service added that is a T (or derives from it, or implements it), or nullptr.
  template <class T>
  T* FindService() const {
    for (const auto& service : services_) {
      if (auto* found = dynamic_cast<T*>(service.get())) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<EngineService>>& Services() const override { return services_; }

  /// A size without area (a minimised window) is ignored, so that cameras keep a usable aspect.
  void SetScreenSize(int width, int height);

  bool HasScene() const { return scene_ != nullptr; }
  Scene& CurrentScene() const { return *scene_; }
  /// Loads a scene by name ("Game" is "scenes/Game") in place of the current one: at once when none is loaded,
  /// otherwise at the end of the current frame, when every component of the current scene ends. The same name
  /// again builds the scene anew. A scene file that is missing or cannot be read throws LoadError at the call, and
  /// the current scene stays.
  void LoadScene(const std::string& name);
  /// Builds a scene from a scene file parsed elsewhere (a tool's, a fuzz target's) under `name`, at once, in place of
  /// the current one. Throws LoadError as LoadScene does; reloading it looks for `name` in the data folder.
  void LoadScene(const std::string& name, const Template& file) { SwitchScene(name, file); }
  /// Loads the current scene again at the end of the frame.
  void ReloadScene();

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  /// Real seconds of the last frame, before the time scale.
  float RealDeltaTime() const { return realDeltaTime_; }
  /// With this on, every asynchronous load completes at the start of the frame after the one that asked for it,
  /// the frame waiting for the worker if need be, so that a headless run replays frame for frame. Off (the window
  /// game), the frame loop waits for nothing and a load completes at the first frame start after its parse.
  void SetLoadsInLockstep(bool inLockstep) { loadsInLockstep_ = inLockstep; }

  /// Templates instantiated into this engine's scenes so far (a scene's own file is built, not instantiated).
  std::uint64_t InstantiatedTemplates() const { return instantiatedTemplates_; }
  /// Scenes count each template they instantiate.
  void CountInstantiation() override { ++instantiatedTemplates_; }
  /// A new scene's physics world and visibility pass.
  void AddSystems(Scene& scene) override;
  /// A frame-rate view is wanted on screen (asked for on the command line or by a key); kept across scenes.
  bool FrameRateShown() const { return frameRateShown_; }
  void SetFrameRateShown(bool shown) { frameRateShown_ = shown; }

  /// Called at the drawing moment of each frame; none when headless.
  void SetDraw(std::function<void(Scene&)> draw) { draw_ = std::move(draw); }
  /// Runs one frame of the current scene, `realSeconds` of real time, and then loads the scene asked for, if any.
  void Frame(float realSeconds);
  /// Runs one frame of `scene`, which need not be the current one, leaving out what `parts` turns off. In order:
  /// input; sounds; the services' frame start, which may hold the frame (it is then only drawn); the scene's clock
  /// advances by the real time, at most kMaxFrameTime, times the time scale; asynchronous loads that are ready
  /// complete; first-frame calls; the interface; as many fixed steps as the scaled time holds; every-frame hooks;
  /// timed tasks whose wait is over; after-frame hooks; visibility; drawing; deferred destroys.
  void Frame(Scene& scene, float realSeconds, FrameParts parts = {});
  /// Runs one fixed step of `scene`: every physics-step hook, then one step of Scene::kPhysicsStep of the physics
  /// world, then the collision-begin callbacks of that step. A frame runs it as often as its scaled time holds.
  void FixedStep(Scene& scene);

 private:
  /// The frame of Frame(scene, ...); false when it was held, so that no scene moment ran.
  bool RunFrame(Scene& scene, float realSeconds, FrameParts parts);
  /// Runs every service's frame start; true when one holds the game.
  bool ServicesHold(float realSeconds);
  void SwitchScene(const std::string& name, const Template& file);
  static std::string ScenePath(const std::string& name) { return "scenes/" + name; }

  const ComponentRegistry& registry_;
  Resources resources_;
  SettingsStore& settings_;
  Random random_;
  Input input_{*this};
  UiSystem ui_;
  MaterialLibrary materials_{resources_};
  Audio audio_{resources_};  // before the scene, whose audio sources stop their sounds as they go
  std::vector<std::unique_ptr<EngineService>> services_;  // before the scene, which may use them as it goes
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> nextScene_;
  std::function<void(Scene&)> draw_;
  float timeScale_ = 1;
  float realDeltaTime_ = 0;
  int targetFrameRate_ = 60;
  std::uint64_t instantiatedTemplates_ = 0;
  bool loadsInLockstep_ = false;
  bool frameRateShown_ = false;
};

}  // namespace platform
