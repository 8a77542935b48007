#pragma once
// The settings tool's window: two check boxes, full-screen play and music,
// read from setup.dat when the window loads and written back by "Použít".
#include <functional>
#include <string>

#include "platform/settings_location.h"
#include "platform/toolkit/form.h"

namespace zk {

struct FormaServices {
  // Where the settings live: beside the programs, or the player's own file
  // in an installed copy.
  SettingsLocation settings = {};
  // Tells the player something went wrong and waits until they have read it.
  std::function<void(const std::string& title, const std::string& message)> showError;
};

class Forma : public Form {
 public:
  explicit Forma(FormaServices services = {});

  Control& obraz;   // full-screen play
  Control& Label1;
  Control& hudba;   // music
  Control& Label2;
  Control& cancel;
  Control& pouzit;

  void Form_Load();
  void pouzit_Click();
  void cancel_Click();

 private:
  FormaServices services_;
};

}  // namespace zk
