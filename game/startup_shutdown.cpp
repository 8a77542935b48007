// Start-up when the game window is first shown, the End button, and the end
// of the program whatever closes the window.
#include "game/hra_form.h"
#include "platform/desktop.h"
#include "platform/settings_location.h"

namespace zk {

bool HraForm::DisallowKeys(bool lock) { return services_.desktop ? services_.desktop->lockKeys(lock) : false; }

void HraForm::Form_Activate() {
  // The settings are read before the keys are taken: whatever the file
  // turns out to be, the desktop's keys are still the player's while it is
  // read.
  const Settings settings = loadSettingsAt(services_.settings);
  DisallowKeys(true);
  // The desktop maximizes the window, and notes the mode it switches from
  // and puts that back at the close, whatever its size, so the game keeps no
  // note of either.
  if (settings.fullScreen && services_.desktop) {
    services_.desktop->maximize();
    services_.desktop->SetResolution(640, 480);
  }
  if (settings.music) hrat.Caption = "ano";
  startMusic("data\\uvod.mp3");
}

void HraForm::kon_Click() {
  services_.sound.PlayWave("data\\spatne.wav", false);
  DisallowKeys(false);
  unload();
}

void HraForm::Form_Unload() {
  if (!services_.desktop) return;
  // Whatever closed the window, the player gets back the display mode and
  // the keys they had before the game.
  services_.desktop->restoreDisplay();
  services_.desktop->lockKeys(false);
  services_.desktop->endProgram();
}

}  // namespace zk
