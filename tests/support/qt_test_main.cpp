// One QApplication for the whole test program: widgets, timers and event loops need it, and Qt
// allows only one per process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

#include "controls/ui_fonts.h"
#include "locale_cases.h"

int main(int argc, char** argv) {
  // Pictures, window sizes and focus are checked against the offscreen platform's screen,
  // whatever display the session that runs the tests has.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // What the editor keeps between runs (the file dialogs' last folders) stays in this run, for
  // the programs it starts too.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication app(argc, argv);
  // One known locale for every test; the texts that depend on it are checked under a point and
  // a comma locale on purpose (locale_cases.h). The C library keeps the session's locale, so a
  // run under a comma locale still catches a printf or strtod that follows it.
  QLocale::setDefault(halvo::test::kPointLocale.Locale());
  // Text draws and measures with the shipped faces, as in the editor, whatever the machine has.
  if (!halvo::RegisterUiFonts()) {
    std::fprintf(stderr, "the shipped fonts could not be registered\n");
    return 1;
  }
  halvo::UseUiFontAsApplicationFont();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
