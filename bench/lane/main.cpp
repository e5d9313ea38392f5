// The lane: the game's per-frame workload on the engine layer alone, so that its cost can be set beside another
// engine running the same frames. N platforms with colliders, visibility and a per-frame drop, an endless zig-zag
// they are recycled along, a hero that hops from one to the next by physics, and a camera moving ahead.
//
//   lane [n=200] [frames=36000] [camera_speed=6]
//
// Prints "lane frames=F seconds=S fps=X landings=L" on stdout, S from the end of set-up to the end of frame F, and a
// line of detail on stderr.
#include <chrono>
#include <cstdio>
#include <iostream>

#include "lane/Dolly.h"
#include "lane/Hero.h"
#include "lane/Options.h"
#include "lane/Track.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/settings/MemorySettingsStore.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kGravity = 160;

/// The camera, the hero and the track with its platforms, in the loaded scene.
lane::Track& BuildLane(platform::Scene& scene, const lane::Options& options) {
  scene.Physics().SetGravity({0, -kGravity, 0});
  platform::Node& root = scene.Root();

  platform::Node& camera = root.AddChild("Camera");
  camera.SetLocalPosition({0, 12, -12});
  camera.SetLocalEulerAngles({20, 0, 0});  // looking down the lane, 20 degrees below the horizon
  auto& lens = camera.AddComponent<platform::Camera>();
  lens.SetFieldOfView(70);
  lens.SetNearClip(0.05f);
  lens.SetFarClip(100);
  camera.AddComponent<lane::Dolly>(options.cameraSpeed);

  auto& track = root.AddComponent<lane::Track>();
  platform::Node& hero = root.AddChild("Hero");
  hero.SetLocalPosition(lane::Track::SlotPosition(0) + platform::Vec3{0, 3, 0});
  auto& body = hero.AddComponent<platform::RigidBody>();
  body.SetMass(1);
  body.SetFreezeRotation(true);
  hero.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
  hero.AddComponent<lane::Hero>(platform::Handle<lane::Track>(&track));

  track.Lay(options.platforms, body);
  return track;
}

long long EpochMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<lane::Options> options = lane::ParseOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::cerr << "lane: " << error << "\nusage: lane [n=200] [frames=36000] [camera_speed=6]\n";
    return 2;
  }

  platform::ComponentRegistry registry;
  platform::MemorySettingsStore settings;
  platform::Engine engine(registry, LANE_DATA, settings, 1);
  engine.SetScreenSize(1024, 600);  // the other engine's headless viewport, so that both cameras see alike
  engine.LoadScene("Lane");         // an empty scene: the lane is built in code for the chosen N
  lane::Track& track = BuildLane(engine.CurrentScene(), *options);

  const auto start = std::chrono::steady_clock::now();
  long long firstFrameEpochMs = 0;
  for (long frame = 1; frame <= options->frames; ++frame) {
    engine.Frame(kFrameSeconds);
    if (frame == 1) firstFrameEpochMs = EpochMilliseconds();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const lane::Tally& tally = track.Counts();
  std::printf("lane frames=%ld seconds=%.3f fps=%.1f landings=%ld\n", options->frames, seconds,
              static_cast<double>(options->frames) / seconds, tally.landings);
  std::fflush(stdout);  // the result line first, then the detail
  const platform::Scene& scene = engine.CurrentScene();
  const platform::Vec3 hero = scene.Root().Child("Hero")->Position();
  const platform::Vec3 camera = scene.Root().Child("Camera")->Position();
  std::fprintf(stderr,
               "lane-detail n=%d first_frame_epoch_ms=%lld game_seconds=%.3f visible_entered=%ld visible_exited=%ld "
               "on_screen_now=%d falls=%ld ignored_touches=%ld recycled=%ld hero_z=%.1f camera_z=%.1f "
               "camera_speed=%.2f\n",
               options->platforms, firstFrameEpochMs, scene.Time(), tally.becameVisible, tally.becameInvisible,
               track.OnScreenCount(), tally.falls, tally.ignoredTouches, tally.recycled, hero.z, camera.z,
               options->cameraSpeed);
  return 0;
}
