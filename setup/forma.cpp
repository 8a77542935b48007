#include "setup/forma.h"

#include <iostream>
#include <optional>

#include "platform/notice.h"
#include "platform/settings_file.h"
#include "platform/toolkit/art_pack.h"
#include "platform/utf8_path.h"

namespace zk {

namespace {

constexpr Color kWhite = 0x00FFFFFF;
constexpr Color kNavy = 0x00400000;

// Bold 8.25 pt, Central European, for the labels and the buttons alike.
Font toolFont() { return {"MS Sans Serif", 8.25, true, false, 238}; }

void checkBox(Control& c, int left, int top) {
  c.place(left, top, 255, 255);
  c.BackColor.init(kNavy);
  c.Value.init(1);  // the window is drawn ticked; Load puts the file's values in
}

void label(Control& c, int left, int top, int width, const char* text) {
  c.place(left, top, width, 195);
  c.Caption.init(text);
  c.ForeColor.init(kWhite);
  c.BackStyle.init(0);
  c.AutoSize.init(true);
  c.Font.init(toolFont());
}

void button(Control& c, int left, const char* text) {
  c.place(left, 1080, 1095, 255);
  c.Caption.init(text);
  c.ForeColor.init(kWhite);
  c.Font.init(toolFont());
}

}  // namespace

Forma::Forma(FormaServices services)
    : Form("Forma"),
      obraz(add("obraz", Kind::CheckBox)),
      Label1(add("Label1", Kind::Label)),
      hudba(add("hudba", Kind::CheckBox)),
      Label2(add("Label2", Kind::Label)),
      cancel(add("cancel", Kind::Button)),
      pouzit(add("pouzit", Kind::Button)),
      zprava(add("zprava", Kind::PictureBox)),
      zpravaOk(addChild(zprava, "zpravaOk", Kind::Button)),
      zpravaText(addChild(zprava, "zpravaText", Kind::Label)),
      services_(std::move(services)) {
  Caption = "Tarvo - SETUP";
  Width = 2730;
  Height = 1560;
  Picture = artPicture("setup_pozadi");
  Icon = artPicture("setup_ikona");

  checkBox(obraz, 240, 360);
  label(Label1, 480, 390, 1875, "Přes celou obrazovku");
  checkBox(hudba, 240, 720);
  label(Label2, 480, 750, 570, "Hudba");
  button(cancel, 240, "Cancel");
  button(pouzit, 1440, "Použít");

  // The message covers the whole window: navy, white words, OK below them.
  zprava.place(0, 0, 2730, 1560);
  zprava.BackColor.init(kNavy);
  zprava.Visible.init(false);
  zpravaText.place(120, 90, 2490, 1080);
  zpravaText.ForeColor.init(kWhite);
  zpravaText.BackStyle.init(0);
  zpravaText.WordWrap.init(true);
  zpravaText.Font.init(toolFont());
  zpravaOk.place(817, 1200, 1095, 255);
  zpravaOk.Caption.init("OK");
  zpravaOk.ForeColor.init(kWhite);
  zpravaOk.Font.init(toolFont());

  defaultButton = &pouzit;
  cancelButton = &cancel;
  Load = [this] { Form_Load(); };
  pouzit.Click = [this] { pouzit_Click(); };
  cancel.Click = [this] { cancel_Click(); };
  zpravaOk.Click = [this] { closeMessage(); };
}

void Forma::showMessage(const std::string& text) {
  zpravaText.Caption = text;
  zprava.Visible = true;
  // The window's own controls rest beneath it; Enter and Escape both close it.
  for (Control* c : {&obraz, &hudba, &cancel, &pouzit}) c->Enabled = false;
  defaultButton = cancelButton = &zpravaOk;
  setFocus(nullptr);
}

void Forma::closeMessage() {
  zprava.Visible = false;
  for (Control* c : {&obraz, &hudba, &cancel, &pouzit}) c->Enabled = true;
  defaultButton = &pouzit;
  cancelButton = &cancel;
  setFocus(&pouzit);
}

void Forma::Form_Load() {
  const SettingsLocation& where = services_.settings;
  const bool firstStart = settingsNotMadeYet(where);
  const auto numbers = firstStart || where.file.empty() ? std::nullopt : readSettingNumbers(utf8Name(where.file));
  if (!numbers) {
    // The game plays windowed with music in this case, so show just that;
    // "Použít" then writes a proper file. An installed copy's first start
    // is not worth a word.
    if (!firstStart) {
      const std::string what = where.file.empty() ? where.problem : unreadableSettings(utf8Name(where.file));
      tellPlayer("setup", what + " Zobrazuji výchozí nastavení: hra v okně, s hudbou.");
    }
    obraz.Value = 0;
    hudba.Value = 1;
    return;
  }
  // A box shows a setting as on only for a 1; any other number the file may
  // hold (2, -1) shows as cleared, and the tool itself only ever writes 0 or 1.
  obraz.Value = numbers->first == 1 ? 1 : 0;
  hudba.Value = numbers->second == 1 ? 1 : 0;
}

void Forma::pouzit_Click() {
  const SettingsLocation& where = services_.settings;
  std::string reason;
  std::string error = makeSettingsFolder(where);
  if (!error.empty())
    reason = where.file.empty() ? "Chybí domovská složka (HOME), kam je uložit."
                                : "Složku pro nastavení nelze vytvořit.";
  else error = writeSettings(utf8Name(where.file), obraz.Value, hudba.Value, &reason);
  if (!error.empty()) {
    // The old file is still whole; the player can fix the folder and try again.
    std::cerr << "setup: " << error << "\n";
    showMessage("Nastavení se nepodařilo uložit. " + reason + " Soubor zůstal beze změny.");
    return;
  }
  unload();
}

void Forma::cancel_Click() { unload(); }

}  // namespace zk
