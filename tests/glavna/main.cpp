// The window's tests: one QTest class per behaviour group. The first argument, when it names a
// class, runs that class alone (the slow LibreOffice and Xvfb groups have ctest entries of
// their own); the remaining arguments go to QTest.
#include "tests/glavna/Testovi.h"

#include <QApplication>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

using TTvornica = std::pair<const char*, QObject* (*)()>;
const TTvornica Testovi[] = {{"Kontrole", NoviTestKontrola},
                             {"Polja", NoviTestPolja},
                             {"Rezultati", NoviTestRezultata},
                             {"Sitnice", NoviTestSitnica},
                             {"Naredbe", NoviTestNaredbi},
                             {"Izvoz", NoviTestIzvoza},
                             {"Spremanje", NoviTestSpremanja},
                             {"Word", NoviTestWorda},
                             {"Xvfb", NoviTestXvfb}};

// Without a chosen class every class runs but the two slow ones.
bool Pokreni(const char* ime, const char* odabrana) {
  if (odabrana) return std::strcmp(ime, odabrana) == 0;
  return std::strcmp(ime, "Word") != 0 && std::strcmp(ime, "Xvfb") != 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const char* odabrana = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
  std::vector<char*> argumenti{argv[0]};
  for (int i = odabrana ? 2 : 1; i < argc; ++i) argumenti.push_back(argv[i]);
  int pogresaka = 0;
  bool nadjena = false;
  for (const auto& [ime, stvori] : Testovi) {
    if (!Pokreni(ime, odabrana)) continue;
    nadjena = true;
    const std::unique_ptr<QObject> test(stvori());
    pogresaka += QTest::qExec(test.get(), static_cast<int>(argumenti.size()), argumenti.data());
  }
  return nadjena ? pogresaka : 1;
}
