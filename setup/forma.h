#pragma once
// The settings tool's window: two check boxes, full-screen play and music,
// read from setup.dat when the window loads and written back by "Použít".
#include <string>

#include "platform/settings_location.h"
#include "platform/toolkit/form.h"

namespace zk {

struct FormaServices {
  // Where the settings live: beside the programs, or the player's own file
  // in an installed copy.
  SettingsLocation settings = {};
};

class Forma : public Form {
 public:
  explicit Forma(FormaServices services = {});

  Control& obraz;  // full-screen play
  Control& Label1;
  Control& hudba;  // music
  Control& Label2;
  Control& cancel;
  Control& pouzit;
  // A message on the window's own face, over everything else: it is where
  // the player looks, whatever the desktop does with new windows, and it
  // takes the keys the window takes. Hidden until saving fails.
  Control& zprava;      // its panel
  Control& zpravaOk;    // closes it; so do Enter and Escape
  Control& zpravaText;  // the words, in lines

  void Form_Load();
  void pouzit_Click();
  void cancel_Click();
  // Shows the message; the rest of the window waits until it is closed.
  void showMessage(const std::string& text);
  void closeMessage();

 private:
  FormaServices services_;
};

}  // namespace zk
