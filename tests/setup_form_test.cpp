// The settings tool's window driven as the player drives it: pointer,
// keyboard, and a folder that will not take the file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "setup/forma.h"
#include "tests/temp_folder.h"

namespace zk {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

class SetupForm : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string path = folder.file("setup.dat");
  std::unique_ptr<Forma> form;

  // Loads the window over a file holding these bytes, as the tool starts.
  void open(const std::string& bytes) {
    writeBytes(path, bytes);
    form = std::make_unique<Forma>(FormaServices{{path}});
    form->Load();
  }
  static std::pair<int, int> centreOfControl(const Control& c) {
    const auto r = c.pixelRect();
    return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
  }
  void click(Control& c) {
    const auto r = c.pixelRect();
    const int x = (r.x0 + r.x1) / 2, y = (r.y0 + r.y1) / 2;
    form->pointerMove(x, y);
    form->pointerDown(x, y);
    form->pointerUp(x, y);
  }
};

TEST_F(SetupForm, WindowIsLaidOutAsDesigned) {
  open("1,0\r\n");
  EXPECT_EQ(twipsToPixels(form->Width), 182);
  EXPECT_EQ(twipsToPixels(form->Height), 104);
  EXPECT_EQ(form->Caption, "Tarvo - SETUP");
  ASSERT_TRUE(form->Picture);
  EXPECT_EQ(form->Picture->width, 182);
  EXPECT_EQ(form->Picture->height, 104);
  ASSERT_TRUE(form->Icon);
  EXPECT_EQ(form->Icon->width, 32);
  // The stacking order, which is also the order Tab walks.
  std::vector<std::string> names;
  for (const Control* c : form->controls()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"obraz", "Label1", "hudba", "Label2", "cancel", "pouzit", "zprava"}));
  EXPECT_FALSE(form->zprava.Visible.get()) << "the message panel waits hidden";
  EXPECT_EQ(form->Label1.Caption.get(), "Přes celou obrazovku");
  EXPECT_EQ(form->pouzit.Caption.get(), "Použít");
  EXPECT_EQ(form->Label2.Font.get().charset, 238);
}

TEST_F(SetupForm, PointerTicksBoxesAndPouzitWritesThem) {
  open("1,0\r\n");
  click(form->hudba);
  click(form->obraz);
  EXPECT_EQ(readBytes(path), "1,0\r\n");  // nothing is written before "Použít"
  click(form->pouzit);
  EXPECT_EQ(readBytes(path), "0,1\r\n");
  EXPECT_TRUE(form->unloaded());
}

TEST_F(SetupForm, ClickingALabelChangesNothing) {
  open("1,0\r\n");
  click(form->Label1);
  click(form->Label2);
  EXPECT_EQ(form->obraz.Value.get(), 1);
  EXPECT_EQ(form->hudba.Value.get(), 0);
}

TEST_F(SetupForm, CancelEndsWithoutWriting) {
  open("1,0\r\nkept as it was\r\n");
  click(form->obraz);
  click(form->hudba);
  click(form->cancel);
  EXPECT_TRUE(form->unloaded());
  EXPECT_EQ(readBytes(path), "1,0\r\nkept as it was\r\n");
}

TEST_F(SetupForm, KeyboardTabSpaceEnter) {
  open("0,0\r\n");
  form->key(Key::Tab);  // obraz
  form->key(Key::Space);
  form->key(Key::Tab);       // hudba
  form->key(Key::Tab);       // cancel
  form->key(Key::ShiftTab);  // back to hudba
  form->key(Key::Space);
  EXPECT_EQ(form->focused(), &form->hudba);
  form->key(Key::Enter);
  EXPECT_EQ(readBytes(path), "1,1\r\n");
  EXPECT_TRUE(form->unloaded());
}

TEST_F(SetupForm, EscapeCancels) {
  open("0,0\r\n");
  form->key(Key::Tab);
  form->key(Key::Space);
  form->key(Key::Escape);
  EXPECT_TRUE(form->unloaded());
  EXPECT_EQ(readBytes(path), "0,0\r\n");
}

TEST_F(SetupForm, AFileThatCannotBeReplacedIsReportedAndTheWindowStays) {
  open("0,1\r\n");
  // Someone puts a pipe where the file was: it is not the tool's to replace.
  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  click(form->obraz);
  click(form->pouzit);
  // The message, in Czech, on the window's face; the window waits beneath it.
  ASSERT_TRUE(form->zprava.Visible.get());
  EXPECT_EQ(form->zpravaText.Caption.get(),
            "Nastavení se nepodařilo uložit. Na místě souboru je složka, roura nebo zařízení. "
            "Soubor zůstal beze změny.");
  EXPECT_FALSE(form->unloaded());
  EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::fifo);
  EXPECT_FALSE(form->pouzit.live()) << "the window waits beneath the message";
  EXPECT_EQ(form->controlAt(centreOfControl(form->pouzit).first, centreOfControl(form->pouzit).second), &form->zprava);

  // Enter closes it, as Escape and OK do; then the same click saves once the way is clear.
  for (int closing = 0; closing < 3; ++closing) {
    click(form->pouzit);
    ASSERT_TRUE(form->zprava.Visible.get());
    if (closing == 0) form->key(Key::Enter);
    if (closing == 1) form->key(Key::Escape);
    if (closing == 2) click(form->zpravaOk);
    EXPECT_FALSE(form->zprava.Visible.get());
    EXPECT_FALSE(form->unloaded()) << "closing the message closes nothing else";
    EXPECT_TRUE(form->pouzit.live());
  }
  std::filesystem::remove(path);
  click(form->pouzit);
  EXPECT_EQ(readBytes(path), "1,1\r\n");
  EXPECT_TRUE(form->unloaded());
}

}  // namespace
}  // namespace zk
