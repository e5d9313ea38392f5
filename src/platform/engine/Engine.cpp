/*
 * Drives scenes through frames and replaces them. RunFrame runs one frame's moments in order;
 * Frame(realSeconds) then carries out a switch noted in nextScene_ by LoadScene or ReloadScene, so
 * a request made mid-frame does not destroy components still running. The overload taking a scene
 * never switches.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Visibility.h"

namespace platform {

Engine::Engine(const ComponentRegistry& registry, std::filesystem::path dataFolder, SettingsStore& settings,
               std::uint32_t seed)
    : registry_(registry), resources_(std::move(dataFolder), registry), settings_(settings), random_(seed) {}

Engine::~Engine() = default;

void Engine::SetScreenSize(int width, int height) {
  if (width > 0 && height > 0) screenSize_ = {width, height};
}

void Engine::AddSystems(Scene& scene) {
  scene.visibility_ = &scene.AddSystem(std::make_unique<Visibility>());
  scene.physics_ = &scene.AddSystem(std::make_unique<PhysicsWorld>(scene.moves_));
}

void Engine::LoadScene(const std::string& name) {
  // Read now, so that a scene that cannot be had is refused while the current one still runs.
  const std::shared_ptr<Template> file = resources_.LoadTemplate(ScenePath(name));
  if (!scene_) {
    SwitchScene(name, *file);
    return;
  }
  nextScene_ = name;
}

void Engine::ReloadScene() {
  if (scene_) nextScene_ = scene_->Name();
}

void Engine::SwitchScene(const std::string& name, const Template& file) {
  scene_.reset();  // the old scene's components go before the new scene's are created
  auto scene = std::make_unique<Scene>(*this, name);
  // Stored before Build, so that components created there can already reach it through
  // CurrentScene.
  scene_ = std::move(scene);
  try {
    scene_->Build(file);
  } catch (...) {
    // A half-built scene is dropped, leaving none loaded, as the old one is already gone.
    scene_.reset();
    throw;
  }
}

void Engine::Frame(float realSeconds) {
  // A held frame returns here too, so a requested scene waits until the services let go.
  if (!scene_ || !RunFrame(*scene_, realSeconds, {})) return;
  if (nextScene_) {
    // Cleared before the switch, so that a scene requested while the new one builds is kept for a
    // later frame.
    const std::string name = *std::exchange(nextScene_, std::nullopt);
    SwitchScene(name, *resources_.LoadTemplate(ScenePath(name)));  // parsed already: the cache has it
  }
}

void Engine::Frame(Scene& scene, float realSeconds, FrameParts parts) { RunFrame(scene, realSeconds, parts); }

bool Engine::RunFrame(Scene& scene, float realSeconds, FrameParts parts) {
  realDeltaTime_ = realSeconds;
  if (parts.input) input_.BeginFrame();
  if (parts.sound) audio_.Update(realSeconds);
  if (parts.services && ServicesHold(realSeconds)) {
    if (draw_) draw_(scene);
    return false;
  }
  // A 0.5 s stall at time scale 0.5 advances the scene by 0.1 * 0.5 = 0.05 s.
  scene.BeginFrame(std::min(realSeconds, kMaxFrameTime) * timeScale_);
  if (loadsInLockstep_) resources_.WaitForLoads();
  resources_.DeliverLoads();
  scene.StartPending();
  if (parts.interface) ui_.Update(scene);
  while (scene.TakeFixedStep()) FixedStep(scene);
  scene.Update();
  scene.RunTasks();
  scene.LateUpdate();
  if (parts.visibility) scene.GetVisibility().Update(scene);
  if (draw_) draw_(scene);
  scene.FlushDestroys();
  return true;
}

void Engine::FixedStep(Scene& scene) {
  scene.RunPhysicsSteps();
  scene.Physics().Step(Scene::kPhysicsStep);
}

bool Engine::ServicesHold(float realSeconds) {
  bool hold = false;
  // By index: a service may add another, which joins from the next frame.
  for (std::size_t i = 0, count = services_.size(); i < count; ++i) {
    // The call stands left of the ||; the other way round, one service's hold would skip the rest.
    hold = services_[i]->OnFrameStart(*this, realSeconds) || hold;
  }
  return hold;
}

}  // namespace platform
