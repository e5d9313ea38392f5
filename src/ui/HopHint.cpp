/*
 * Hides its own node once a jump is known, either from the settings at the start or when the
 * hero's count leaves zero.
 */
#include "ui/HopHint.h"

#include "actors/Hero.h"
#include "core/GameSettings.h"
#include "core/Main.h"
#include "platform/scene/Node.h"

void HopHint::OnStart() {
  const Main* main = Main::Instance();
  if (main && main->GetGameSettings()->HasJumped()) GetNode().SetActive(false);
}

void HopHint::OnUpdate() {
  const Main* main = Main::Instance();
  const Hero* hero = main ? main->GetHero() : nullptr;
  if (!hero || hero->CountJumps == 0) return;
  main->GetGameSettings()->SetJumped();
  GetNode().SetActive(false);
}
