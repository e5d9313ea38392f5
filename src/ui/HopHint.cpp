/*
 * Checks the hero's jump count on each update and, at the first jump, stores it in the settings,
 * so that OnStart retires the hint in later scenes.
 */
#include "ui/HopHint.h"

#include "actors/Hero.h"
#include "core/GameSettings.h"
#include "core/Main.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/GameInterface.h"

void HopHint::Describe(platform::Fields<HopHint>& fields) { fields.Field("bubble", &HopHint::bubble); }

void HopHint::OnStart() {
  gameInterface = GetScene().FindComponent<GameInterface>();
  const Main* main = Main::Instance();
  if (main && main->GetGameSettings()->HasJumped()) Retire();
}

void HopHint::OnUpdate() {
  const Main* main = Main::Instance();
  const Hero* hero = Hero::Of(main);
  if (hero && hero->CountJumps > 0) {
    main->GetGameSettings()->SetJumped();
    Retire();
    return;
  }
  // Set anew on each update, so the bubble comes back once the panel closes.
  if (bubble) bubble->SetActive(!(gameInterface && gameInterface->IsPanelOpen()));
}

void HopHint::Retire() {
  if (bubble) bubble->SetActive(false);
  // Without this the next OnUpdate could show the bubble again.
  SetEnabled(false);
}
