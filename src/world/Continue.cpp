/*
 * Rebuilds a playable spot after a game over. It needs a live Main, while a missing hero, camera
 * controller or interface just skips its own step. The IDLE state is set last, once the rest is in
 * place.
 */
#include "world/Continue.h"

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/Main.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace {

constexpr const char* RESTORE_PLATFORM_PATH = "platforms/platform_clear";

}  // namespace

void ContinueFrom(platform::Node& parent, Platform* lastPlatform, platform::Vec3 position, bool isWatchedVideo) {
  Main& main = *Main::Instance();
  platform::Scene& scene = parent.GetScene();
  // The position is passed by value, so it stays usable after the platform it may have come from
  // is gone.
  if (lastPlatform) scene.Destroy(lastPlatform->GetNode());
  const auto piece = scene.GetEngine().GetResources().LoadTemplate(RESTORE_PLATFORM_PATH);
  platform::Node& replacement = scene.Instantiate(*piece, parent);
  replacement.SetPosition(position);
  if (auto* platform = replacement.GetComponent<Platform>()) platform->SetDayTheme(main.GetGameSettings()->IsDay());
  if (Hero* hero = main.GetHero()) hero->RestoreHero(position, isWatchedVideo);
  if (auto* camera = dynamic_cast<CameraController*>(main.GetCamera())) camera->RestoreCamera();
  if (IGameInterface* ui = main.GetGameInterface()) ui->HideGameOverMenu();
  main.SetState(Main::GameState::IDLE);
}
